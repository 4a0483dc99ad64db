#include "platform/formats/nrbf_builder.h"

namespace engine::nrbf {

namespace {

TypeSpec DeclaredTypeOf(const Object& object) {
    if (const ClassObject* instance = object.AsClass()) {
        return instance->Library().empty() ? TypeSpec::SystemClass(instance->Name())
                                           : TypeSpec::Class(instance->Name(), instance->Library());
    }
    if (const ArrayObject* array = object.AsArray()) {
        if (!array->IsSimpleVector()) return TypeSpec::AnyObject();
        switch (array->element.kind) {
            case BinaryType::Primitive: return TypeSpec::ArrayOf(array->element.primitive);
            case BinaryType::String: return TypeSpec::StringArray();
            case BinaryType::Object: return TypeSpec::ObjectArray();
            default: return TypeSpec::AnyObject();
        }
    }
    return TypeSpec::String();
}

}  // namespace

ClassBuilder& ClassBuilder::Add(std::string member, Primitive value) {
    TypeSpec type = TypeSpec::Of(value.Type());
    return Add(std::move(member), std::move(type), Value(std::move(value)));
}

ClassBuilder& ClassBuilder::Add(std::string member, Object& object) {
    return Add(std::move(member), DeclaredTypeOf(object), Value(object));
}

ClassBuilder& ClassBuilder::Add(std::string member, TypeSpec type, Value value) {
    layout_->member_names.push_back(std::move(member));
    layout_->member_types.push_back(std::move(type));
    object_->AsClass()->values.push_back(std::move(value));
    return *this;
}

ClassBuilder& ClassBuilder::AddString(std::string member, std::string text) {
    return Add(std::move(member), builder_->String(std::move(text)));
}

ClassBuilder GraphBuilder::Class(std::string name, std::string library) {
    return NewClass(std::move(name), std::move(library), false);
}

ClassBuilder GraphBuilder::Struct(std::string name, std::string library) {
    return NewClass(std::move(name), std::move(library), true);
}

ClassBuilder GraphBuilder::NewClass(std::string name, std::string library, bool value_type) {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = std::move(name);
    layout->library = std::move(library);
    ClassObject instance;
    instance.layout = layout;
    instance.value_type = value_type;
    Object& object = graph_.AddClass(std::move(instance));
    return ClassBuilder(*this, object, std::move(layout));
}

Object& GraphBuilder::String(std::string text) { return graph_.AddString(std::move(text)); }

Object& GraphBuilder::ByteArray(std::vector<uint8_t> bytes) {
    ArrayObject array;
    array.lengths = {static_cast<int32_t>(bytes.size())};
    array.element = TypeSpec::Of(PrimitiveType::Byte);
    array.bytes = std::move(bytes);
    return Array(std::move(array));
}

Object& GraphBuilder::PrimitiveArray(PrimitiveType type, std::vector<Primitive> values) {
    std::vector<Value> items(values.begin(), values.end());
    return NewVector(TypeSpec::Of(type), std::move(items));
}

Object& GraphBuilder::StringArray(std::vector<Value> items) {
    return NewVector(TypeSpec::String(), std::move(items));
}

Object& GraphBuilder::ObjectArray(std::vector<Value> items) {
    return NewVector(TypeSpec::AnyObject(), std::move(items));
}

Object& GraphBuilder::Array(ArrayObject array) { return graph_.AddArray(std::move(array)); }

Object& GraphBuilder::NewVector(TypeSpec element, std::vector<Value> items) {
    ArrayObject array;
    array.lengths = {static_cast<int32_t>(items.size())};
    array.element = std::move(element);
    array.items = std::move(items);
    return Array(std::move(array));
}

Graph GraphBuilder::Finish(Object& root) {
    graph_.SetRoot(root);
    Graph graph = std::move(graph_);
    graph_ = Graph();
    return graph;
}

}  // namespace engine::nrbf
