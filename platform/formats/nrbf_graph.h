#pragma once
// The generic object graph a stream holds: strings, class instances (library name, class name,
// member names and types, member values) and arrays, linked by plain pointers. The graph owns its
// objects; references may form cycles. Nothing here creates types named by a file: callers map
// classes onto their own records (see nrbf_members.h).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/formats/nrbf_primitive.h"
#include "platform/formats/nrbf_types.h"

namespace engine::nrbf {

// Declared type of a class member or of array elements.
struct TypeSpec {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string class_name;                         // SystemClass and Class
    std::string library;                            // Class

    static TypeSpec Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static TypeSpec ArrayOf(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }
    static TypeSpec String() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static TypeSpec AnyObject() { return {BinaryType::Object, PrimitiveType::Null, {}, {}}; }
    static TypeSpec StringArray() { return {BinaryType::StringArray, PrimitiveType::Null, {}, {}}; }
    static TypeSpec ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}}; }
    static TypeSpec SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static TypeSpec Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }

    friend bool operator==(const TypeSpec&, const TypeSpec&) = default;
};

// What one class record describes; instances of the same class share it.
struct ClassLayout {
    std::string name;     // full type name, e.g. "QuavGame.GameData"
    std::string library;  // library (assembly) name; empty for the system library
    std::vector<std::string> member_names;
    bool has_member_types = true;        // false for the records that carry no member types
    std::vector<TypeSpec> member_types;  // one per member when has_member_types

    std::optional<size_t> MemberIndex(std::string_view member) const;
    bool IsSystemClass() const { return library.empty(); }

    friend bool operator==(const ClassLayout&, const ClassLayout&) = default;
};

class Object;

// A member value or array element: null, a primitive, or a reference to an object of the graph.
class Value {
public:
    Value() = default;
    Value(Primitive primitive) : state_(std::move(primitive)) {}
    Value(Object* object) : state_(object) {}
    Value(Object& object) : state_(&object) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(state_); }
    const Primitive* AsPrimitive() const { return std::get_if<Primitive>(&state_); }
    const Object* AsObject() const {
        const auto* object = std::get_if<Object*>(&state_);
        return object ? *object : nullptr;
    }
    Object* AsObject() {
        auto* object = std::get_if<Object*>(&state_);
        return object ? *object : nullptr;
    }

private:
    std::variant<std::monostate, Primitive, Object*> state_;
};

struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;  // one per member, in layout order
    // Instances of value types (structs, enums) are written in place inside their owner and can
    // not be referenced; the format marks them with negative ids.
    bool value_type = false;

    // Null when the class has no such member.
    const Value* Member(std::string_view name) const;
    const std::string& Name() const { return layout->name; }
    const std::string& Library() const { return layout->library; }
};

struct ArrayObject {
    BinaryArrayType shape = BinaryArrayType::Single;
    std::vector<int32_t> lengths{0};    // one per dimension
    std::vector<int32_t> lower_bounds;  // one per dimension for the *Offset shapes, else empty
    TypeSpec element;
    std::vector<uint8_t> bytes;  // the elements of a Byte array, held in bulk
    std::vector<Value> items;    // the elements of every other array, row by row

    bool IsByteArray() const {
        return element.kind == BinaryType::Primitive && element.primitive == PrimitiveType::Byte;
    }
    // A zero-based one-dimensional array (the shape of byte[], int[], string[], object[]).
    bool IsSimpleVector() const {
        return shape == BinaryArrayType::Single && lengths.size() == 1 && lower_bounds.empty();
    }
    // Product of the lengths (0 when one is 0 or negative), saturated past kElementCountLimit.
    static constexpr uint64_t kElementCountLimit = uint64_t{1} << 32;
    uint64_t ElementCount() const;
    // Elements held: bytes.size() for a Byte array, items.size() otherwise.
    size_t StoredCount() const { return IsByteArray() ? bytes.size() : items.size(); }
};

enum class ObjectKind { String, Class, Array };
std::string_view ObjectKindName(ObjectKind kind);

class Object {
public:
    explicit Object(std::string text) : data_(std::move(text)) {}
    explicit Object(ClassObject instance) : data_(std::move(instance)) {}
    explicit Object(ArrayObject array) : data_(std::move(array)) {}

    ObjectKind Kind() const { return static_cast<ObjectKind>(data_.index()); }
    const std::string* AsString() const { return std::get_if<std::string>(&data_); }
    const ClassObject* AsClass() const { return std::get_if<ClassObject>(&data_); }
    const ArrayObject* AsArray() const { return std::get_if<ArrayObject>(&data_); }
    std::string* AsString() { return std::get_if<std::string>(&data_); }
    ClassObject* AsClass() { return std::get_if<ClassObject>(&data_); }
    ArrayObject* AsArray() { return std::get_if<ArrayObject>(&data_); }

    // "String", "class GameData", "Int32 array": what an error text calls this object.
    std::string Describe() const;

    int32_t id = 0;  // the id the object had in the stream it was read from; 0 when built

private:
    std::variant<std::string, ClassObject, ArrayObject> data_;
};

// Whether a member or element declared as `declared` may hold the value. Object and SystemClass
// take anything (boxed primitives, strings, arrays); Class takes class instances and arrays;
// String, StringArray, ObjectArray and PrimitiveArray take only their own kind; Primitive takes
// exactly its own primitive type. Null fits every declared type but Primitive.
bool TypeAcceptsObject(const TypeSpec& declared, const Object& object);
bool TypeAcceptsPrimitive(const TypeSpec& declared, const Primitive& value);

// "Int32", "String", "class QuavGame.GameConfig": a declared type in error texts.
std::string DescribeType(const TypeSpec& type);
// "member 'userData' of class GameData", "element 3 of String array": a slot in error texts.
std::string DescribeSlot(const Object& holder, size_t index);

class Graph {
public:
    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    Object& AddString(std::string text);
    Object& AddClass(ClassObject instance);
    Object& AddArray(ArrayObject array);

    const Object* Root() const { return root_; }
    Object* Root() { return root_; }
    void SetRoot(Object& root) { root_ = &root; }

    size_t ObjectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }

private:
    std::vector<std::unique_ptr<Object>> objects_;
    Object* root_ = nullptr;
};

}  // namespace engine::nrbf
