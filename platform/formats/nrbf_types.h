#pragma once
// The enumerations of the binary object format: record kinds, member kinds, primitive kinds and
// array shapes, with the names used in error texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// The declared kind of a class member or an array element.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Names as the format spells them, for error texts.
std::string_view RecordTypeName(RecordType type);
std::string_view BinaryTypeName(BinaryType type);
std::string_view PrimitiveTypeName(PrimitiveType type);

bool IsKnownRecordType(uint8_t value);
bool IsKnownBinaryType(uint8_t value);
bool IsKnownBinaryArrayType(uint8_t value);
// Null and String are codes of the enumeration but never the type of a stored primitive value.
bool IsValuePrimitiveType(uint8_t value);

// Size on the wire of a fixed-size primitive; 0 for Char and Decimal, whose size varies.
size_t FixedPrimitiveSize(PrimitiveType type);
// Fewest bytes any value of the type takes on the wire (used to bound counts by bytes left).
size_t MinimumPrimitiveSize(PrimitiveType type);

bool HasLowerBounds(BinaryArrayType type);

}  // namespace engine::nrbf
