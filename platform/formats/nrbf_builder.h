#pragma once
// Builds graphs in code, for fixtures and for files the game writes: classes with typed members,
// value-type instances (structs, enums), strings and arrays. Members are declared in the order
// they are added, as the formatter declares a class's fields.
//
//   GraphBuilder builder;
//   Object& config = builder.Class("GameConfig", kLibrary).Add("bundleVersion", int32_t{120})
//                        .AddString("forceVersion", "1.2.0").Instance();
//   Graph graph = builder.Finish(builder.Class("GameData", kLibrary).Add("gameConfig", config)
//                                    .Instance());
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/formats/nrbf_graph.h"

namespace engine::nrbf {

class GraphBuilder;

class ClassBuilder {
public:
    // Declared as the value's own primitive type (Int32 for an int32_t, and so on).
    ClassBuilder& Add(std::string member, Primitive value);
    // Declared from the object: String; the instance's own class; PrimitiveArray, StringArray or
    // ObjectArray for one-dimensional arrays of those; Object for other arrays.
    ClassBuilder& Add(std::string member, Object& object);
    // Any declared type with any value, null included.
    ClassBuilder& Add(std::string member, TypeSpec type, Value value);
    // A new string object, declared String.
    ClassBuilder& AddString(std::string member, std::string text);

    Object& Instance() const { return *object_; }

private:
    friend class GraphBuilder;
    ClassBuilder(GraphBuilder& builder, Object& object, std::shared_ptr<ClassLayout> layout)
        : builder_(&builder), object_(&object), layout_(std::move(layout)) {}

    GraphBuilder* builder_;
    Object* object_;
    std::shared_ptr<ClassLayout> layout_;
};

class GraphBuilder {
public:
    // An instance of a reference type; an empty library means the system library.
    ClassBuilder Class(std::string name, std::string library);
    // An instance of a value type, written in place where it is used. An enum value is one of
    // these with the single Int32 member "value__".
    ClassBuilder Struct(std::string name, std::string library);
    Object& String(std::string text);
    Object& ByteArray(std::vector<uint8_t> bytes);
    // Every value must have the given type (the writer checks).
    Object& PrimitiveArray(PrimitiveType type, std::vector<Primitive> values);
    // Elements are strings or nulls.
    Object& StringArray(std::vector<Value> items);
    Object& ObjectArray(std::vector<Value> items);
    // Any other shape: jagged, rectangular, with lower bounds, of class elements.
    Object& Array(ArrayObject array);

    // The graph with its root; the builder is empty afterwards.
    Graph Finish(Object& root);

private:
    ClassBuilder NewClass(std::string name, std::string library, bool value_type);
    Object& NewVector(TypeSpec element, std::vector<Value> items);

    Graph graph_;
};

}  // namespace engine::nrbf
