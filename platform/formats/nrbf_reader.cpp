#include "platform/formats/nrbf_reader.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/formats/nrbf_wire.h"

namespace engine::nrbf {

namespace {

constexpr uint64_t kMaxArrayElements = std::numeric_limits<int32_t>::max();

std::string PrimitiveCodeProblem(uint8_t code) {
    if (code == static_cast<uint8_t>(PrimitiveType::Null) ||
        code == static_cast<uint8_t>(PrimitiveType::String)) {
        return "primitive type " +
               std::string(PrimitiveTypeName(static_cast<PrimitiveType>(code))) +
               " is not allowed here";
    }
    return "unknown primitive type " + std::to_string(code);
}

std::vector<Value>& SlotsOf(Object& object) {
    if (ClassObject* instance = object.AsClass()) return instance->values;
    return object.AsArray()->items;
}

// One pass over the stream. Objects whose values are still being read sit on an explicit stack,
// so nesting depth costs heap, not call stack; references are resolved once the stream has ended.
class Parser {
public:
    Parser(std::span<const uint8_t> stream, const ReadOptions& options)
        : source_(stream), options_(options), values_left_(options.max_values) {}

    Result<Graph, Error> Run();

private:
    // An object whose member values or elements are still to come.
    struct Frame {
        Object* object;
        std::vector<Value>* slots;
        const TypeSpec* member_types;  // classes that carry member types
        const TypeSpec* element_type;  // arrays
        size_t count;
    };
    struct PendingReference {
        Object* holder;
        size_t index;
        int32_t id;
        const TypeSpec* declared;
        size_t offset;
    };

    void Begin(std::string_view record) {
        record_ = record;
        record_offset_ = source_.Position();
    }
    bool Fail(const std::string& detail);
    bool FailField() { return Fail(source_.Problem()); }

    bool ReadHeader();
    bool ReadRecordType(RecordType& type);
    bool ReadTopLevel(bool& finished);
    bool ReadSlot();
    bool ReadLibrary();
    bool ReadLibraryRef(std::string& library);
    bool ReadCount(int32_t& count, std::string_view what);
    bool ReadClassInfo(ClassLayout& layout, int32_t& id);
    bool ReadMemberTypes(ClassLayout& layout);
    bool ReadAdditionalInfo(TypeSpec& type, const std::string& what);
    bool ReadPrimitiveElements(ArrayObject& array, uint64_t count);
    Object* ReadString();
    Object* ReadClass(RecordType type);
    Object* ReadArray(RecordType type);

    bool Admit(int32_t id, ObjectKind kind);
    void Register(Object& object, int32_t id);
    bool Charge(uint64_t values, std::string_view what);
    void Push(Object& object);
    bool PutObject(Frame& frame, const TypeSpec* declared, Object& object);
    bool PutNulls(Frame& frame, uint64_t count);
    bool Resolve();

    wire::ByteSource source_;
    const ReadOptions& options_;
    size_t values_left_;
    Graph graph_;
    std::string_view record_ = "SerializationHeader";
    size_t record_offset_ = 0;
    std::optional<Error> error_;
    int32_t root_id_ = 0;
    std::unordered_map<int32_t, Object*> objects_by_id_;
    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> layouts_by_id_;
    std::unordered_map<int32_t, std::string> libraries_;
    std::vector<Frame> stack_;
    std::vector<PendingReference> pending_;
};

bool Parser::Fail(const std::string& detail) {
    error_ =
        Error{std::string(record_) + " at offset " + std::to_string(record_offset_) + ": " + detail,
              record_offset_};
    return false;
}

Result<Graph, Error> Parser::Run() {
    if (!ReadHeader()) return *error_;
    bool finished = false;
    while (!finished) {
        if (!stack_.empty() && stack_.back().slots->size() == stack_.back().count) {
            stack_.pop_back();
            continue;
        }
        const bool ok = stack_.empty() ? ReadTopLevel(finished) : ReadSlot();
        if (!ok) return *error_;
    }
    if (!Resolve()) return *error_;

    record_ = "SerializationHeader";
    record_offset_ = 0;
    const auto root = objects_by_id_.find(root_id_);
    if (root == objects_by_id_.end()) {
        Fail("root id " + std::to_string(root_id_) + " names no object");
        return *error_;
    }
    graph_.SetRoot(*root->second);
    return std::move(graph_);
}

bool Parser::ReadHeader() {
    Begin("SerializationHeader");
    uint8_t code = 0;
    if (!source_.U8(code)) return FailField();
    if (code != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
        return Fail("stream does not start with a SerializationHeader (first byte " +
                    std::to_string(code) + ")");
    }
    int32_t header_id = 0;
    int32_t major = 0;
    int32_t minor = 0;
    if (!source_.I32(root_id_) || !source_.I32(header_id) || !source_.I32(major) ||
        !source_.I32(minor)) {
        return FailField();
    }
    if (major != 1 || minor != 0) {
        return Fail("unsupported format version " + std::to_string(major) + "." +
                    std::to_string(minor));
    }
    return true;
}

bool Parser::ReadRecordType(RecordType& type) {
    Begin("Record");
    uint8_t code = 0;
    if (!source_.U8(code)) return Fail("stream ends before MessageEnd");
    if (!IsKnownRecordType(code)) {
        return Fail("unknown or unsupported record type " + std::to_string(code));
    }
    type = static_cast<RecordType>(code);
    record_ = RecordTypeName(type);
    return true;
}

bool Parser::ReadTopLevel(bool& finished) {
    RecordType type{};
    if (!ReadRecordType(type)) return false;
    switch (type) {
        case RecordType::MessageEnd: finished = true; return true;
        case RecordType::BinaryLibrary: return ReadLibrary();
        case RecordType::BinaryObjectString: return ReadString() != nullptr;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
            Object* object = ReadClass(type);
            if (!object) return false;
            Push(*object);
            return true;
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            Object* object = ReadArray(type);
            if (!object) return false;
            Push(*object);
            return true;
        }
        default: return Fail("not allowed outside an object");
    }
}

bool Parser::ReadSlot() {
    Frame& frame = stack_.back();
    const size_t index = frame.slots->size();
    const TypeSpec* declared = frame.member_types ? &frame.member_types[index] : frame.element_type;

    if (declared && declared->kind == BinaryType::Primitive) {
        Begin("MemberPrimitiveUnTyped");
        std::optional<Primitive> value = source_.Value(declared->primitive);
        if (!value) return Fail(DescribeSlot(*frame.object, index) + ": " + source_.Problem());
        frame.slots->emplace_back(std::move(*value));
        return true;
    }

    RecordType type{};
    if (!ReadRecordType(type)) return false;
    switch (type) {
        case RecordType::BinaryLibrary: return ReadLibrary();
        case RecordType::ObjectNull: return PutNulls(frame, 1);
        case RecordType::ObjectNullMultiple256: {
            uint8_t count = 0;
            if (!source_.U8(count)) return FailField();
            return PutNulls(frame, count);
        }
        case RecordType::ObjectNullMultiple: {
            int32_t count = 0;
            if (!ReadCount(count, "null count")) return false;
            return PutNulls(frame, static_cast<uint64_t>(count));
        }
        case RecordType::MemberPrimitiveTyped: {
            uint8_t code = 0;
            if (!source_.U8(code)) return FailField();
            if (!IsValuePrimitiveType(code)) return Fail(PrimitiveCodeProblem(code));
            std::optional<Primitive> value = source_.Value(static_cast<PrimitiveType>(code));
            if (!value) return FailField();
            if (declared && !TypeAcceptsPrimitive(*declared, *value)) {
                return Fail(DescribeSlot(*frame.object, index) + " is declared " +
                            DescribeType(*declared) + " but holds a " +
                            std::string(PrimitiveTypeName(value->Type())));
            }
            frame.slots->emplace_back(std::move(*value));
            return true;
        }
        case RecordType::MemberReference: {
            int32_t id = 0;
            if (!source_.I32(id)) return FailField();
            if (id <= 0) return Fail("reference id " + std::to_string(id) + " is not positive");
            pending_.push_back({frame.object, index, id, declared, record_offset_});
            frame.slots->emplace_back();
            return true;
        }
        case RecordType::BinaryObjectString: {
            Object* text = ReadString();
            return text && PutObject(frame, declared, *text);
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
            Object* object = ReadClass(type);
            if (!object || !PutObject(frame, declared, *object)) return false;
            Push(*object);  // after PutObject: pushing may move the frame
            return true;
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            Object* object = ReadArray(type);
            if (!object || !PutObject(frame, declared, *object)) return false;
            Push(*object);
            return true;
        }
        default: return Fail("found where " + DescribeSlot(*frame.object, index) + " is expected");
    }
}

bool Parser::ReadLibrary() {
    int32_t id = 0;
    std::string name;
    if (!source_.I32(id) || !source_.String(name)) return FailField();
    if (id <= 0) return Fail("library id " + std::to_string(id) + " is not positive");
    if (name.empty()) return Fail("library name is empty");
    if (!libraries_.emplace(id, std::move(name)).second) {
        return Fail("library id " + std::to_string(id) + " is defined twice");
    }
    return true;
}

bool Parser::ReadLibraryRef(std::string& library) {
    int32_t id = 0;
    if (!source_.I32(id)) return FailField();
    const auto found = libraries_.find(id);
    if (found == libraries_.end()) {
        return Fail("library id " + std::to_string(id) +
                    " is not defined by an earlier BinaryLibrary");
    }
    library = found->second;
    return true;
}

bool Parser::ReadCount(int32_t& count, std::string_view what) {
    if (!source_.I32(count)) return FailField();
    if (count < 0) return Fail(std::string(what) + " " + std::to_string(count) + " is negative");
    return true;
}

bool Parser::ReadClassInfo(ClassLayout& layout, int32_t& id) {
    int32_t count = 0;
    if (!source_.I32(id) || !source_.String(layout.name)) return FailField();
    if (!ReadCount(count, "member count")) return false;
    const size_t members = static_cast<size_t>(count);
    if (members > source_.Remaining()) {
        return Fail("member count " + std::to_string(count) + " exceeds remaining bytes " +
                    std::to_string(source_.Remaining()));
    }
    if (members > values_left_) {
        return Fail("member count " + std::to_string(count) + " exceeds the cap of " +
                    std::to_string(options_.max_values) + " values");
    }
    layout.member_names.resize(members);
    for (std::string& name : layout.member_names) {
        if (!source_.String(name)) return FailField();
    }
    return true;
}

bool Parser::ReadMemberTypes(ClassLayout& layout) {
    const size_t count = layout.member_names.size();
    if (count > source_.Remaining()) {
        return Fail("member types of " + std::to_string(count) +
                    " members exceed remaining bytes " + std::to_string(source_.Remaining()));
    }
    layout.member_types.resize(count);
    for (size_t i = 0; i < count; ++i) {
        uint8_t code = 0;
        if (!source_.U8(code)) return FailField();
        if (!IsKnownBinaryType(code)) {
            return Fail("member '" + layout.member_names[i] + "' has unknown member kind " +
                        std::to_string(code));
        }
        layout.member_types[i].kind = static_cast<BinaryType>(code);
    }
    for (size_t i = 0; i < count; ++i) {
        if (!ReadAdditionalInfo(layout.member_types[i],
                                "member '" + layout.member_names[i] + "'")) {
            return false;
        }
    }
    return true;
}

bool Parser::ReadAdditionalInfo(TypeSpec& type, const std::string& what) {
    switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            uint8_t code = 0;
            if (!source_.U8(code)) return FailField();
            if (!IsValuePrimitiveType(code)) return Fail(what + ": " + PrimitiveCodeProblem(code));
            type.primitive = static_cast<PrimitiveType>(code);
            return true;
        }
        case BinaryType::SystemClass:
            if (!source_.String(type.class_name)) return FailField();
            return true;
        case BinaryType::Class:
            if (!source_.String(type.class_name)) return FailField();
            return ReadLibraryRef(type.library);
        default: return true;
    }
}

bool Parser::ReadPrimitiveElements(ArrayObject& array, uint64_t count) {
    const PrimitiveType type = array.element.primitive;
    if (count > source_.Remaining() / MinimumPrimitiveSize(type)) {
        return Fail("length " + std::to_string(count) + " exceeds remaining bytes " +
                    std::to_string(source_.Remaining()));
    }
    if (type == PrimitiveType::Byte) {
        const uint8_t* data = nullptr;
        if (!source_.Bytes(count, data)) return FailField();
        array.bytes.assign(data, data + count);  // one bounded bulk copy
        return true;
    }
    if (!Charge(count, "array elements")) return false;
    array.items.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        std::optional<Primitive> value = source_.Value(type);
        if (!value) return Fail("element " + std::to_string(i) + ": " + source_.Problem());
        array.items.emplace_back(std::move(*value));
    }
    return true;
}

Object* Parser::ReadString() {
    int32_t id = 0;
    std::string text;
    if (!source_.I32(id) || !source_.String(text)) {
        FailField();
        return nullptr;
    }
    if (!Admit(id, ObjectKind::String)) return nullptr;
    Object& object = graph_.AddString(std::move(text));
    Register(object, id);
    return &object;
}

Object* Parser::ReadClass(RecordType type) {
    ClassObject instance;
    int32_t id = 0;
    if (type == RecordType::ClassWithId) {
        int32_t metadata_id = 0;
        if (!source_.I32(id) || !source_.I32(metadata_id)) {
            FailField();
            return nullptr;
        }
        const auto found = layouts_by_id_.find(metadata_id);
        if (found == layouts_by_id_.end()) {
            Fail("metadata id " + std::to_string(metadata_id) + " names no earlier class record");
            return nullptr;
        }
        instance.layout = found->second;
    } else {
        auto layout = std::make_shared<ClassLayout>();
        layout->has_member_types = type == RecordType::ClassWithMembersAndTypes ||
                                   type == RecordType::SystemClassWithMembersAndTypes;
        if (!ReadClassInfo(*layout, id)) return nullptr;
        if (layout->has_member_types && !ReadMemberTypes(*layout)) return nullptr;
        if ((type == RecordType::ClassWithMembers ||
             type == RecordType::ClassWithMembersAndTypes) &&
            !ReadLibraryRef(layout->library)) {
            return nullptr;
        }
        instance.layout = std::move(layout);
    }
    if (!Admit(id, ObjectKind::Class)) return nullptr;
    const size_t members = instance.layout->member_names.size();
    if (!Charge(members, "member values")) return nullptr;
    // A ClassWithId is nine bytes whatever its member count: reserve what the bytes can hold.
    instance.values.reserve(std::min(members, source_.Remaining()));
    instance.value_type = id < 0;
    Object& object = graph_.AddClass(std::move(instance));
    Register(object, id);
    // Negative ids of value types may repeat (the game's earlier writer gave instances of
    // different classes one id); the latest record with an id is the one meant.
    if (type != RecordType::ClassWithId) layouts_by_id_[id] = object.AsClass()->layout;
    return &object;
}

Object* Parser::ReadArray(RecordType type) {
    ArrayObject array;
    int32_t id = 0;
    int32_t length = 0;
    if (!source_.I32(id)) {
        FailField();
        return nullptr;
    }
    if (type == RecordType::BinaryArray) {
        uint8_t shape = 0;
        int32_t rank = 0;
        if (!source_.U8(shape)) {
            FailField();
            return nullptr;
        }
        if (!IsKnownBinaryArrayType(shape)) {
            Fail("unknown array shape " + std::to_string(shape));
            return nullptr;
        }
        array.shape = static_cast<BinaryArrayType>(shape);
        if (!ReadCount(rank, "rank")) return nullptr;
        const size_t bounds = HasLowerBounds(array.shape) ? 2 : 1;
        if (rank == 0 || static_cast<size_t>(rank) > source_.Remaining() / (4 * bounds)) {
            Fail("rank " + std::to_string(rank) + " does not fit the remaining bytes " +
                 std::to_string(source_.Remaining()));
            return nullptr;
        }
        array.lengths.resize(static_cast<size_t>(rank));
        for (int32_t& dimension : array.lengths) {
            if (!ReadCount(dimension, "length")) return nullptr;
        }
        if (bounds == 2) {
            array.lower_bounds.resize(static_cast<size_t>(rank));
            for (int32_t& bound : array.lower_bounds) {
                if (!source_.I32(bound)) {
                    FailField();
                    return nullptr;
                }
            }
        }
        uint8_t kind = 0;
        if (!source_.U8(kind)) {
            FailField();
            return nullptr;
        }
        if (!IsKnownBinaryType(kind)) {
            Fail("unknown element kind " + std::to_string(kind));
            return nullptr;
        }
        array.element.kind = static_cast<BinaryType>(kind);
        if (!ReadAdditionalInfo(array.element, "element type")) return nullptr;
    } else {
        if (!ReadCount(length, "length")) return nullptr;
        array.lengths = {length};
        if (type == RecordType::ArraySinglePrimitive) {
            uint8_t code = 0;
            if (!source_.U8(code)) {
                FailField();
                return nullptr;
            }
            if (!IsValuePrimitiveType(code)) {
                Fail(PrimitiveCodeProblem(code));
                return nullptr;
            }
            array.element = TypeSpec::Of(static_cast<PrimitiveType>(code));
        } else {
            array.element =
                type == RecordType::ArraySingleString ? TypeSpec::String() : TypeSpec::AnyObject();
        }
    }

    const uint64_t count = array.ElementCount();
    if (count > kMaxArrayElements) {
        Fail("element count exceeds " + std::to_string(kMaxArrayElements));
        return nullptr;
    }
    if (!Admit(id, ObjectKind::Array)) return nullptr;
    if (array.element.kind == BinaryType::Primitive) {
        if (!ReadPrimitiveElements(array, count)) return nullptr;
    } else {
        if (!Charge(count, "array elements")) return nullptr;
        // Null runs let few bytes stand for many elements: reserve only what the bytes can hold.
        array.items.reserve(std::min<uint64_t>(count, source_.Remaining()));
    }
    Object& object = graph_.AddArray(std::move(array));
    Register(object, id);
    return &object;
}

bool Parser::Admit(int32_t id, ObjectKind kind) {
    if (graph_.ObjectCount() >= options_.max_objects) {
        return Fail("more than " + std::to_string(options_.max_objects) + " objects");
    }
    // Only class instances (of value types) may carry negative ids.
    if (id == 0 || (id < 0 && kind != ObjectKind::Class)) {
        return Fail("object id " + std::to_string(id) + " is not positive");
    }
    if (id > 0 && objects_by_id_.count(id) != 0) {
        return Fail("object id " + std::to_string(id) + " is used twice");
    }
    return true;
}

void Parser::Register(Object& object, int32_t id) {
    object.id = id;
    if (id > 0) objects_by_id_.emplace(id, &object);
}

bool Parser::Charge(uint64_t values, std::string_view what) {
    if (values > values_left_) {
        return Fail(std::to_string(values) + " " + std::string(what) + " exceed the cap of " +
                    std::to_string(options_.max_values) + " values");
    }
    values_left_ -= values;
    return true;
}

void Parser::Push(Object& object) {
    if (ClassObject* instance = object.AsClass()) {
        const ClassLayout& layout = *instance->layout;
        if (layout.member_names.empty()) return;
        stack_.push_back({&object, &instance->values,
                          layout.has_member_types ? layout.member_types.data() : nullptr, nullptr,
                          layout.member_names.size()});
        return;
    }
    ArrayObject* array = object.AsArray();
    if (!array || array->element.kind == BinaryType::Primitive) return;
    const size_t count = static_cast<size_t>(array->ElementCount());
    if (count == 0) return;
    stack_.push_back({&object, &array->items, nullptr, &array->element, count});
}

bool Parser::PutObject(Frame& frame, const TypeSpec* declared, Object& object) {
    const size_t index = frame.slots->size();
    if (declared && !TypeAcceptsObject(*declared, object)) {
        return Fail(DescribeSlot(*frame.object, index) + " is declared " + DescribeType(*declared) +
                    " but holds " + object.Describe());
    }
    frame.slots->emplace_back(&object);
    return true;
}

bool Parser::PutNulls(Frame& frame, uint64_t count) {
    const size_t left = frame.count - frame.slots->size();
    if (count > left) {
        return Fail("null count " + std::to_string(count) + " exceeds the " + std::to_string(left) +
                    " values left in " + frame.object->Describe());
    }
    frame.slots->resize(frame.slots->size() + static_cast<size_t>(count));
    return true;
}

bool Parser::Resolve() {
    for (const PendingReference& reference : pending_) {
        record_ = "MemberReference";
        record_offset_ = reference.offset;
        const auto found = objects_by_id_.find(reference.id);
        if (found == objects_by_id_.end()) {
            return Fail("id " + std::to_string(reference.id) + " names no object");
        }
        Object& target = *found->second;
        if (reference.declared && !TypeAcceptsObject(*reference.declared, target)) {
            return Fail("id " + std::to_string(reference.id) + " is " + target.Describe() +
                        " but " + DescribeSlot(*reference.holder, reference.index) +
                        " is declared " + DescribeType(*reference.declared));
        }
        SlotsOf(*reference.holder)[reference.index] = Value(&target);
    }
    return true;
}

}  // namespace

Result<Graph, Error> Read(std::span<const uint8_t> stream, const ReadOptions& options) {
    try {
        return Parser(stream, options).Run();
    } catch (const std::bad_alloc&) {
        // The caps bound what a stream can make us hold; this is the machine running short.
        return Error{
            "out of memory while reading a stream of " + std::to_string(stream.size()) + " bytes",
            std::nullopt};
    }
}

}  // namespace engine::nrbf
