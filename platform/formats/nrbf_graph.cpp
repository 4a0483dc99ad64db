#include "platform/formats/nrbf_graph.h"

namespace engine::nrbf {

std::optional<size_t> ClassLayout::MemberIndex(std::string_view member) const {
    for (size_t i = 0; i < member_names.size(); ++i) {
        if (member_names[i] == member) return i;
    }
    return std::nullopt;
}

const Value* ClassObject::Member(std::string_view name) const {
    const std::optional<size_t> index = layout->MemberIndex(name);
    if (!index || *index >= values.size()) return nullptr;
    return &values[*index];
}

uint64_t ArrayObject::ElementCount() const {
    for (const int32_t length : lengths) {
        if (length <= 0) return 0;
    }
    uint64_t count = 1;
    for (const int32_t length : lengths) {
        count *= static_cast<uint64_t>(length);
        // Below 2^32 times a 31-bit length always fits; past that the count is too big anyway.
        if (count > kElementCountLimit) return kElementCountLimit + 1;
    }
    return count;
}

std::string_view ObjectKindName(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::String: return "String";
        case ObjectKind::Class: return "Class";
        case ObjectKind::Array: return "Array";
    }
    return "unknown";
}

std::string Object::Describe() const {
    if (const ClassObject* instance = AsClass()) return "class " + instance->Name();
    if (const ArrayObject* array = AsArray()) return DescribeType(array->element) + " array";
    return "String";
}

bool TypeAcceptsObject(const TypeSpec& declared, const Object& object) {
    const ArrayObject* array = object.AsArray();
    switch (declared.kind) {
        case BinaryType::Object:
        case BinaryType::SystemClass: return true;
        case BinaryType::Primitive: return false;
        case BinaryType::String: return object.Kind() == ObjectKind::String;
        case BinaryType::Class: return object.Kind() != ObjectKind::String;
        case BinaryType::ObjectArray: return array && array->element.kind == BinaryType::Object;
        case BinaryType::StringArray: return array && array->element.kind == BinaryType::String;
        case BinaryType::PrimitiveArray:
            return array && array->element.kind == BinaryType::Primitive &&
                   array->element.primitive == declared.primitive;
    }
    return false;
}

bool TypeAcceptsPrimitive(const TypeSpec& declared, const Primitive& value) {
    switch (declared.kind) {
        case BinaryType::Object:
        case BinaryType::SystemClass: return true;
        case BinaryType::Primitive: return value.Type() == declared.primitive;
        default: return false;
    }
}

std::string DescribeType(const TypeSpec& type) {
    switch (type.kind) {
        case BinaryType::Primitive: return std::string(PrimitiveTypeName(type.primitive));
        case BinaryType::PrimitiveArray:
            return std::string(PrimitiveTypeName(type.primitive)) + " array";
        case BinaryType::SystemClass:
        case BinaryType::Class: return "class " + type.class_name;
        case BinaryType::StringArray: return "String array";
        case BinaryType::ObjectArray: return "Object array";
        default: return std::string(BinaryTypeName(type.kind));
    }
}

std::string DescribeSlot(const Object& holder, size_t index) {
    if (const ClassObject* instance = holder.AsClass()) {
        const std::vector<std::string>& names = instance->layout->member_names;
        if (index < names.size()) {
            return "member '" + names[index] + "' of class " + instance->Name();
        }
    }
    return "element " + std::to_string(index) + " of " + holder.Describe();
}

Object& Graph::AddString(std::string text) {
    return *objects_.emplace_back(std::make_unique<Object>(std::move(text)));
}

Object& Graph::AddClass(ClassObject instance) {
    return *objects_.emplace_back(std::make_unique<Object>(std::move(instance)));
}

Object& Graph::AddArray(ArrayObject array) {
    return *objects_.emplace_back(std::make_unique<Object>(std::move(array)));
}

}  // namespace engine::nrbf
