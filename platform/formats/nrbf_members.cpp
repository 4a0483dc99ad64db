#include "platform/formats/nrbf_members.h"

namespace engine::nrbf {

namespace {

std::string DescribeValue(const Value& value) {
    if (value.IsNull()) return "null";
    if (const Primitive* primitive = value.AsPrimitive()) {
        return std::string(PrimitiveTypeName(primitive->Type()));
    }
    return value.AsObject()->Describe();
}

std::string DescribeClass(const ClassObject& instance) {
    const std::string library =
        instance.Library().empty() ? "the system library" : "library '" + instance.Library() + "'";
    return "class " + instance.Name() + " of " + library;
}

}  // namespace

bool AllowList::Allows(const ClassObject& instance) const {
    for (const AllowedClass& allowed : classes_) {
        if (allowed.name == instance.Name() && allowed.library == instance.Library()) return true;
    }
    return false;
}

Result<const ClassObject*, Error> AllowList::Check(const Object* object) const {
    if (!object) return Error{"expected a class instance, found null", std::nullopt};
    const ClassObject* instance = object->AsClass();
    if (!instance) {
        return Error{"expected a class instance, found " + object->Describe(), std::nullopt};
    }
    if (!Allows(*instance)) {
        return Error{DescribeClass(*instance) + " is not allowed", std::nullopt};
    }
    return instance;
}

Result<std::optional<std::string>, Error> MemberReader::String(std::string_view member) const {
    Result<const Value*, Error> value = Find(member);
    if (!value) return value.error();
    if ((*value)->IsNull()) return std::optional<std::string>();
    const Object* object = (*value)->AsObject();
    if (object && object->AsString()) return std::optional<std::string>(*object->AsString());
    return WrongType(member, "String", **value);
}

Result<const ClassObject*, Error> MemberReader::Class(std::string_view member,
                                                      const AllowList& allowed) const {
    Result<const Value*, Error> value = Find(member);
    if (!value) return value.error();
    if ((*value)->IsNull()) return static_cast<const ClassObject*>(nullptr);
    const Object* object = (*value)->AsObject();
    if (!object || !object->AsClass()) return WrongType(member, "a class instance", **value);
    Result<const ClassObject*, Error> checked = allowed.Check(object);
    if (!checked) {
        return Error{instance_.Name() + " member '" + std::string(member) +
                         "': " + checked.error().message,
                     std::nullopt};
    }
    return checked;
}

Result<const Value*, Error> MemberReader::Find(std::string_view member) const {
    const Value* value = instance_.Member(member);
    if (!value) {
        return Error{instance_.Name() + " member '" + std::string(member) + "': missing",
                     std::nullopt};
    }
    return value;
}

Error MemberReader::WrongType(std::string_view member, std::string_view expected,
                              const Value& found) const {
    return Error{instance_.Name() + " member '" + std::string(member) + "': expected " +
                     std::string(expected) + ", found " + DescribeValue(found),
                 std::nullopt};
}

}  // namespace engine::nrbf
