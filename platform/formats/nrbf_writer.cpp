#include "platform/formats/nrbf_writer.h"

#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/formats/nrbf_wire.h"

namespace engine::nrbf {

namespace {

constexpr size_t kMaxLength = std::numeric_limits<int32_t>::max();

void PutRecord(wire::ByteSink& sink, RecordType type) { sink.U8(static_cast<uint8_t>(type)); }

class Emitter {
public:
    explicit Emitter(const Graph& graph) : graph_(graph), sink_(out_) {}

    Result<std::vector<uint8_t>, Error> Run();

private:
    // An object whose member values or elements are being written.
    struct Frame {
        const Object* object;
        const std::vector<Value>* values;
        const TypeSpec* member_types;  // classes that carry member types
        const TypeSpec* element_type;  // arrays
        size_t next = 0;
        size_t pending_nulls = 0;  // arrays: nulls not yet written
    };

    bool Fail(const std::string& message) {
        error_ = Error{"cannot write graph: " + message, std::nullopt};
        return false;
    }

    bool WriteRecord(const Object& object, int32_t id);
    bool WriteClass(const Object& object, const ClassObject& instance, int32_t id);
    bool WriteArray(const Object& object, const ArrayObject& array, int32_t id);
    bool WriteSlot(Frame& frame, size_t index, const Value& value, const TypeSpec* declared);
    bool WritePrimitive(const Primitive& value, const std::string& where);
    bool WriteText(std::string_view text, const std::string& where);
    bool WriteAdditionalInfo(const TypeSpec& type, const std::string& where);
    bool CheckType(const TypeSpec& type, const std::string& where);
    bool Drain();
    void Push(const Object& object, const std::vector<Value>& values, const TypeSpec* member_types,
              const TypeSpec* element_type);
    void FlushNulls(Frame& frame);
    void WriteReference(int32_t id);
    std::optional<int32_t> LibraryId(const std::string& library);
    std::optional<int32_t> WrittenLayout(const ClassLayout& layout) const;

    const Graph& graph_;
    std::vector<uint8_t> out_;
    wire::ByteSink sink_;
    std::optional<Error> error_;
    // The formatter's one id counter. Objects, libraries and value-type instances (negated) take
    // the next number when first met; a further reference to an object takes one too, unless the
    // object is the one met last (the formatter keeps that one at hand and asks nothing).
    int32_t next_id_ = 1;
    const Object* last_met_ = nullptr;
    std::unordered_map<const Object*, int32_t> ids_;
    std::deque<const Object*> queue_;
    std::unordered_map<std::string, int32_t> libraries_;
    std::unordered_map<std::string, std::vector<std::pair<const ClassLayout*, int32_t>>> layouts_;
    std::vector<Frame> stack_;
    std::unordered_set<const Object*> open_values_;  // value-type instances being written
};

Result<std::vector<uint8_t>, Error> Emitter::Run() {
    const Object* root = graph_.Root();
    if (!root) return Error{"cannot write graph: it has no root", std::nullopt};

    wire::WriteStreamHeader(sink_);

    ids_[root] = next_id_++;
    last_met_ = root;
    queue_.push_back(root);
    while (!queue_.empty()) {
        const Object* object = queue_.front();
        queue_.pop_front();
        if (!WriteRecord(*object, ids_.at(object)) || !Drain()) return *error_;
    }
    PutRecord(sink_, RecordType::MessageEnd);
    return std::move(out_);
}

bool Emitter::WriteRecord(const Object& object, int32_t id) {
    if (const ClassObject* instance = object.AsClass()) return WriteClass(object, *instance, id);
    if (const ArrayObject* array = object.AsArray()) return WriteArray(object, *array, id);
    PutRecord(sink_, RecordType::BinaryObjectString);
    sink_.I32(id);
    return WriteText(*object.AsString(), "a string");
}

bool Emitter::WriteClass(const Object& object, const ClassObject& instance, int32_t id) {
    if (!instance.layout) return Fail("a class instance has no layout");
    const ClassLayout& layout = *instance.layout;
    const std::string where = "class " + layout.name;
    const size_t count = layout.member_names.size();
    if (instance.values.size() != count) {
        return Fail(where + " has " + std::to_string(instance.values.size()) + " values for " +
                    std::to_string(count) + " members");
    }
    if (layout.has_member_types && layout.member_types.size() != count) {
        return Fail(where + " has " + std::to_string(layout.member_types.size()) +
                    " member types for " + std::to_string(count) + " members");
    }
    if (count > kMaxLength) return Fail(where + " has too many members");

    std::optional<int32_t> library_id = 0;
    if (!layout.IsSystemClass() && !(library_id = LibraryId(layout.library))) return false;
    if (layout.has_member_types) {
        for (size_t i = 0; i < count; ++i) {
            const TypeSpec& type = layout.member_types[i];
            if (!CheckType(type, "member '" + layout.member_names[i] + "' of " + where)) {
                return false;
            }
            if (type.kind == BinaryType::Class && !LibraryId(type.library)) return false;
        }
    }

    if (const std::optional<int32_t> metadata_id = WrittenLayout(layout)) {
        PutRecord(sink_, RecordType::ClassWithId);
        sink_.I32(id);
        sink_.I32(*metadata_id);
    } else {
        const bool system = layout.IsSystemClass();
        PutRecord(sink_, layout.has_member_types
                             ? (system ? RecordType::SystemClassWithMembersAndTypes
                                       : RecordType::ClassWithMembersAndTypes)
                             : (system ? RecordType::SystemClassWithMembers
                                       : RecordType::ClassWithMembers));
        sink_.I32(id);
        if (!WriteText(layout.name, where)) return false;
        sink_.I32(static_cast<int32_t>(count));
        for (const std::string& name : layout.member_names) {
            if (!WriteText(name, where)) return false;
        }
        if (layout.has_member_types) {
            for (const TypeSpec& type : layout.member_types) {
                sink_.U8(static_cast<uint8_t>(type.kind));
            }
            for (const TypeSpec& type : layout.member_types) {
                if (!WriteAdditionalInfo(type, where)) return false;
            }
        }
        if (!system) sink_.I32(*library_id);
        layouts_[layout.name].emplace_back(&layout, id);
    }
    Push(object, instance.values, layout.has_member_types ? layout.member_types.data() : nullptr,
         nullptr);
    return true;
}

bool Emitter::WriteArray(const Object& object, const ArrayObject& array, int32_t id) {
    const std::string where = object.Describe();
    if (array.lengths.empty()) return Fail(where + " has no dimensions");
    if (HasLowerBounds(array.shape) ? array.lower_bounds.size() != array.lengths.size()
                                    : !array.lower_bounds.empty()) {
        return Fail(where + " has lower bounds that do not match its shape");
    }
    for (const int32_t length : array.lengths) {
        if (length < 0) return Fail(where + " has a negative length");
    }
    if (!CheckType(array.element, "element type of " + where)) return false;
    const uint64_t count = array.ElementCount();
    if (count > kMaxLength) return Fail(where + " has too many elements");
    if (array.StoredCount() != count || (array.IsByteArray() && !array.items.empty()) ||
        (!array.IsByteArray() && !array.bytes.empty())) {
        return Fail(where + " holds " + std::to_string(array.StoredCount()) + " elements for " +
                    std::to_string(count) + " slots");
    }
    if (array.element.kind == BinaryType::Class && !LibraryId(array.element.library)) return false;

    const BinaryType kind = array.element.kind;
    const bool single =
        array.IsSimpleVector() &&
        (kind == BinaryType::Primitive || kind == BinaryType::Object || kind == BinaryType::String);
    if (single) {
        PutRecord(sink_, kind == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
                         : kind == BinaryType::Object  ? RecordType::ArraySingleObject
                                                       : RecordType::ArraySingleString);
        sink_.I32(id);
        sink_.I32(array.lengths[0]);
        if (kind == BinaryType::Primitive) sink_.U8(static_cast<uint8_t>(array.element.primitive));
    } else {
        PutRecord(sink_, RecordType::BinaryArray);
        sink_.I32(id);
        sink_.U8(static_cast<uint8_t>(array.shape));
        sink_.I32(static_cast<int32_t>(array.lengths.size()));
        for (const int32_t length : array.lengths) sink_.I32(length);
        for (const int32_t bound : array.lower_bounds) sink_.I32(bound);
        sink_.U8(static_cast<uint8_t>(kind));
        if (!WriteAdditionalInfo(array.element, where)) return false;
    }

    if (kind != BinaryType::Primitive) {
        Push(object, array.items, nullptr, &array.element);
        return true;
    }
    if (array.IsByteArray()) {
        sink_.Bytes(array.bytes.data(), array.bytes.size());
        return true;
    }
    for (size_t i = 0; i < array.items.size(); ++i) {
        const Primitive* value = array.items[i].AsPrimitive();
        if (!value || value->Type() != array.element.primitive) {
            return Fail(DescribeSlot(object, i) + " is not a " +
                        std::string(PrimitiveTypeName(array.element.primitive)));
        }
        if (!WritePrimitive(*value, DescribeSlot(object, i))) return false;
    }
    return true;
}

bool Emitter::Drain() {
    while (!stack_.empty()) {
        Frame& frame = stack_.back();
        if (frame.next == frame.values->size()) {
            FlushNulls(frame);
            open_values_.erase(frame.object);
            stack_.pop_back();
            continue;
        }
        const size_t index = frame.next++;
        const TypeSpec* declared =
            frame.member_types ? &frame.member_types[index] : frame.element_type;
        // May push a frame for a value-type instance: `frame` is not used after this call.
        if (!WriteSlot(frame, index, (*frame.values)[index], declared)) return false;
    }
    return true;
}

bool Emitter::WriteSlot(Frame& frame, size_t index, const Value& value, const TypeSpec* declared) {
    const Primitive* primitive = value.AsPrimitive();
    if (declared && declared->kind == BinaryType::Primitive) {
        if (!primitive || primitive->Type() != declared->primitive) {
            return Fail(DescribeSlot(*frame.object, index) + " is declared " +
                        DescribeType(*declared) + " but holds no such value");
        }
        return WritePrimitive(*primitive, DescribeSlot(*frame.object, index));
    }
    if (value.IsNull()) {
        if (frame.element_type) {
            ++frame.pending_nulls;
        } else {
            PutRecord(sink_, RecordType::ObjectNull);
        }
        return true;
    }
    FlushNulls(frame);
    if (primitive) {
        if (declared && !TypeAcceptsPrimitive(*declared, *primitive)) {
            return Fail(DescribeSlot(*frame.object, index) + " is declared " +
                        DescribeType(*declared) + " but holds a " +
                        std::string(PrimitiveTypeName(primitive->Type())));
        }
        PutRecord(sink_, RecordType::MemberPrimitiveTyped);
        sink_.U8(static_cast<uint8_t>(primitive->Type()));
        return WritePrimitive(*primitive, DescribeSlot(*frame.object, index));
    }

    const Object& object = *value.AsObject();
    if (declared && !TypeAcceptsObject(*declared, object)) {
        return Fail(DescribeSlot(*frame.object, index) + " is declared " + DescribeType(*declared) +
                    " but holds " + object.Describe());
    }
    if (const auto known = ids_.find(&object); known != ids_.end()) {
        if (&object != last_met_) ++next_id_;
        last_met_ = &object;
        WriteReference(known->second);
        return true;
    }
    const ClassObject* instance = object.AsClass();
    if (instance && instance->value_type) {
        if (open_values_.count(&object) != 0) {
            return Fail(DescribeSlot(*frame.object, index) + " holds " + object.Describe() +
                        ", a value-type instance that contains itself");
        }
        // In place, with an id of its own: the negative of the next one.
        return WriteRecord(object, -next_id_++);
    }
    const int32_t id = next_id_++;
    ids_[&object] = id;
    last_met_ = &object;
    if (object.Kind() == ObjectKind::String) {
        PutRecord(sink_, RecordType::BinaryObjectString);
        sink_.I32(id);
        return WriteText(*object.AsString(), DescribeSlot(*frame.object, index));
    }
    queue_.push_back(&object);
    WriteReference(id);
    return true;
}

bool Emitter::WritePrimitive(const Primitive& value, const std::string& where) {
    if (const char32_t* code = value.Get<char32_t>()) {
        if (*code > 0xFFFF || (*code >= 0xD800 && *code <= 0xDFFF)) {
            return Fail(where + ": Char " + std::to_string(static_cast<uint32_t>(*code)) +
                        " is not one UTF-16 code unit");
        }
    } else if (const Decimal* number = value.Get<Decimal>()) {
        if (!wire::IsDecimalText(number->text)) {
            return Fail(where + ": Decimal text \"" + number->text + "\" is not a number");
        }
    } else if (const DateTime* time = value.Get<DateTime>()) {
        if (time->ticks < 0 || time->ticks >= (int64_t{1} << 62) || time->kind > 3) {
            return Fail(where + ": DateTime ticks or kind out of range");
        }
    }
    sink_.Value(value);
    return true;
}

bool Emitter::WriteText(std::string_view text, const std::string& where) {
    if (text.size() > kMaxLength) return Fail(where + ": text longer than 2 GiB");
    sink_.String(text);
    return true;
}

bool Emitter::CheckType(const TypeSpec& type, const std::string& where) {
    switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            if (!IsValuePrimitiveType(static_cast<uint8_t>(type.primitive))) {
                return Fail(where + " has no primitive type a value can have");
            }
            return true;
        case BinaryType::Class:
            if (type.library.empty()) return Fail(where + " names a class without a library");
            return true;
        default: return true;
    }
}

bool Emitter::WriteAdditionalInfo(const TypeSpec& type, const std::string& where) {
    switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            sink_.U8(static_cast<uint8_t>(type.primitive));
            return true;
        case BinaryType::SystemClass: return WriteText(type.class_name, where);
        case BinaryType::Class:
            if (!WriteText(type.class_name, where)) return false;
            sink_.I32(libraries_.at(type.library));
            return true;
        default: return true;
    }
}

void Emitter::Push(const Object& object, const std::vector<Value>& values,
                   const TypeSpec* member_types, const TypeSpec* element_type) {
    if (values.empty()) return;
    stack_.push_back({&object, &values, member_types, element_type});
    const ClassObject* instance = object.AsClass();
    if (instance && instance->value_type) open_values_.insert(&object);
}

void Emitter::FlushNulls(Frame& frame) {
    const size_t count = frame.pending_nulls;
    frame.pending_nulls = 0;
    if (count == 0) return;
    if (count == 1) {
        PutRecord(sink_, RecordType::ObjectNull);
    } else if (count < 256) {
        PutRecord(sink_, RecordType::ObjectNullMultiple256);
        sink_.U8(static_cast<uint8_t>(count));
    } else {
        PutRecord(sink_, RecordType::ObjectNullMultiple);
        sink_.I32(static_cast<int32_t>(count));
    }
}

void Emitter::WriteReference(int32_t id) {
    PutRecord(sink_, RecordType::MemberReference);
    sink_.I32(id);
}

std::optional<int32_t> Emitter::LibraryId(const std::string& library) {
    if (const auto known = libraries_.find(library); known != libraries_.end()) {
        return known->second;
    }
    const int32_t id = next_id_++;
    last_met_ = nullptr;
    libraries_.emplace(library, id);
    PutRecord(sink_, RecordType::BinaryLibrary);
    sink_.I32(id);
    if (!WriteText(library, "library name")) return std::nullopt;
    return id;
}

std::optional<int32_t> Emitter::WrittenLayout(const ClassLayout& layout) const {
    const auto same_name = layouts_.find(layout.name);
    if (same_name == layouts_.end()) return std::nullopt;
    for (const auto& [written, id] : same_name->second) {
        if (written == &layout || *written == layout) return id;
    }
    return std::nullopt;
}

}  // namespace

Result<std::vector<uint8_t>, Error> Write(const Graph& graph) { return Emitter(graph).Run(); }

}  // namespace engine::nrbf
