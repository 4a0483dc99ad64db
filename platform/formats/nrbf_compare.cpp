#include "platform/formats/nrbf_compare.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::nrbf {

namespace {

struct PairHash {
    size_t operator()(const std::pair<const Object*, const Object*>& pair) const {
        return std::hash<const Object*>()(pair.first) * 31 +
               std::hash<const Object*>()(pair.second);
    }
};

// Walks both graphs in step with an explicit work list, so depth and cycles cost no recursion.
class Comparison {
public:
    std::optional<std::string> Run(const Object& a, const Object& b) {
        Link(a, b);
        while (!difference_ && !work_.empty()) {
            const auto [x, y] = work_.back();
            work_.pop_back();
            CompareObjects(*x, *y);
        }
        return difference_;
    }

private:
    void Differ(std::string what) {
        if (!difference_) difference_ = std::move(what);
    }

    void Link(const Object& a, const Object& b) {
        const ClassObject* a_class = a.AsClass();
        const ClassObject* b_class = b.AsClass();
        if (a_class && b_class && a_class->value_type && b_class->value_type) {
            if (compared_values_.insert({&a, &b}).second) work_.emplace_back(&a, &b);
            return;
        }
        const auto forward = forward_.find(&a);
        const auto backward = backward_.find(&b);
        if (forward != forward_.end() || backward != backward_.end()) {
            if (forward == forward_.end() || forward->second != &b) {
                Differ(a.Describe() + " is shared differently");
            }
            return;
        }
        forward_.emplace(&a, &b);
        backward_.emplace(&b, &a);
        work_.emplace_back(&a, &b);
    }

    void CompareValues(const Value& a, const Value& b, const Object& holder, size_t index) {
        if (a.IsNull() != b.IsNull()) {
            return Differ(DescribeSlot(holder, index) + ": null on one side");
        }
        const Primitive* a_primitive = a.AsPrimitive();
        const Primitive* b_primitive = b.AsPrimitive();
        if ((a_primitive == nullptr) != (b_primitive == nullptr)) {
            return Differ(DescribeSlot(holder, index) + ": primitive on one side");
        }
        if (a_primitive) {
            if (!(*a_primitive == *b_primitive)) {
                Differ(DescribeSlot(holder, index) + ": values differ");
            }
            return;
        }
        if (const Object* a_object = a.AsObject()) Link(*a_object, *b.AsObject());
    }

    void CompareItems(const std::vector<Value>& a, const std::vector<Value>& b,
                      const Object& holder) {
        if (a.size() != b.size()) return Differ(holder.Describe() + ": value counts differ");
        for (size_t i = 0; i < a.size() && !difference_; ++i) CompareValues(a[i], b[i], holder, i);
    }

    void CompareObjects(const Object& a, const Object& b) {
        if (a.Kind() != b.Kind()) return Differ(a.Describe() + " against " + b.Describe());
        if (const std::string* text = a.AsString()) {
            if (*text != *b.AsString()) {
                Differ("strings \"" + *text + "\" and \"" + *b.AsString() + "\"");
            }
            return;
        }
        if (const ClassObject* x = a.AsClass()) {
            const ClassObject& y = *b.AsClass();
            if (!(*x->layout == *y.layout)) return Differ(a.Describe() + ": class layouts differ");
            if (x->value_type != y.value_type) {
                return Differ(a.Describe() + ": value type on one side");
            }
            return CompareItems(x->values, y.values, a);
        }
        const ArrayObject& x = *a.AsArray();
        const ArrayObject& y = *b.AsArray();
        if (x.shape != y.shape || x.lengths != y.lengths || x.lower_bounds != y.lower_bounds ||
            !(x.element == y.element)) {
            return Differ(a.Describe() + ": array shapes differ");
        }
        if (x.bytes != y.bytes) return Differ(a.Describe() + ": bytes differ");
        CompareItems(x.items, y.items, a);
    }

    std::vector<std::pair<const Object*, const Object*>> work_;
    std::unordered_map<const Object*, const Object*> forward_;
    std::unordered_map<const Object*, const Object*> backward_;
    std::unordered_set<std::pair<const Object*, const Object*>, PairHash> compared_values_;
    std::optional<std::string> difference_;
};

}  // namespace

std::optional<std::string> GraphDifference(const Graph& a, const Graph& b) {
    if (!a.Root() || !b.Root()) {
        if (a.Root() == b.Root()) return std::nullopt;
        return std::string("one graph has no root");
    }
    return Comparison().Run(*a.Root(), *b.Root());
}

}  // namespace engine::nrbf
