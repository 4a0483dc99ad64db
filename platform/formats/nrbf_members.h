#pragma once
// Maps a read graph onto the caller's own records without trusting the file: an allow-list of
// (library, class) names an object must match, and typed member lookups whose errors say what
// was missing or of the wrong type.
//
//   const AllowList allowed{{kLibrary, "GameData"}, {kLibrary, "GameConfig"}};
//   Result<const ClassObject*, Error> data = allowed.Check(graph.Root());
//   MemberReader members(**data);
//   Result<int32_t, Error> version = members.Get<int32_t>("bundleVersion");
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/formats/nrbf_error.h"
#include "platform/formats/nrbf_graph.h"

namespace engine::nrbf {

struct AllowedClass {
    std::string library;  // empty for the system library
    std::string name;
};

class AllowList {
public:
    AllowList(std::initializer_list<AllowedClass> classes) : classes_(classes) {}

    bool Allows(const ClassObject& instance) const;
    // The object as an allowed class instance; an Error for null, a string, an array or a class
    // that is not on the list.
    Result<const ClassObject*, Error> Check(const Object* object) const;

private:
    std::vector<AllowedClass> classes_;
};

class MemberReader {
public:
    explicit MemberReader(const ClassObject& instance) : instance_(instance) {}

    // A primitive member of exactly that type: Get<int32_t>, Get<bool>, Get<float> ...
    template <class T>
    Result<T, Error> Get(std::string_view member) const {
        Result<const Value*, Error> value = Find(member);
        if (!value) return value.error();
        if (const Primitive* primitive = (*value)->AsPrimitive()) {
            if (const T* typed = primitive->Get<T>()) return *typed;
        }
        return WrongType(member, PrimitiveTypeName(PrimitiveTypeOf<T>()), **value);
    }

    // A string member; empty when it is null.
    Result<std::optional<std::string>, Error> String(std::string_view member) const;
    // A class member checked against the allow-list; nullptr when it is null.
    Result<const ClassObject*, Error> Class(std::string_view member, const AllowList& allowed) const;

private:
    Result<const Value*, Error> Find(std::string_view member) const;
    Error WrongType(std::string_view member, std::string_view expected, const Value& found) const;

    const ClassObject& instance_;
};

}  // namespace engine::nrbf
