// Untrusted input: truncated, oversized, badly numbered, dangling, mistyped and deeply nested
// streams give an error naming the record and its offset, never a crash; the caps hold.
#include <gtest/gtest.h>

#include <limits>

#include "platform/formats/nrbf_compare.h"
#include "platform/formats/nrbf_reader.h"
#include "platform/formats/nrbf_writer.h"
#include "tests/platform/formats/nrbf_test_graphs.h"

namespace engine::nrbf {
namespace {

using testing::StreamBytes;

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

TEST(NrbfHostile, EveryTruncationIsAnErrorWithinTheStream) {
    const Result<std::vector<uint8_t>, Error> full = Write(testing::RichGraph());
    ASSERT_TRUE(full);
    const std::vector<uint8_t>& bytes = *full;
    for (size_t size = 0; size < bytes.size(); ++size) {
        Result<Graph, Error> read = Read(std::span<const uint8_t>(bytes.data(), size));
        ASSERT_FALSE(read) << "prefix of " << size << " bytes";
        ASSERT_TRUE(read.error().offset.has_value());
        EXPECT_LE(*read.error().offset, size);
    }
}

struct HostileCase {
    std::string name;
    StreamBytes stream;
    std::string message;  // the whole error text
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

StreamBytes Stream() { return StreamBytes().Header(); }

std::vector<HostileCase> HostileCases() {
    const std::string lib34(34, 'L');  // puts the class record at offset 57
    return {
        {"Empty", StreamBytes(), "SerializationHeader at offset 0: stream ends after 0 of 1 bytes"},
        {"NoHeader", StreamBytes().U8(6).I32(1).Str("a"),
         "SerializationHeader at offset 0: stream does not start with a SerializationHeader (first byte 6)"},
        {"OtherVersion", StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0),
         "SerializationHeader at offset 0: unsupported format version 2.0"},
        {"NoMessageEnd", Stream().U8(6).I32(1).Str("a"), "Record at offset 24: stream ends before MessageEnd"},
        {"UnknownRecord", Stream().U8(16).I32(1).I32(1).U8(42),
         "Record at offset 26: unknown or unsupported record type 42"},
        {"ReferenceOutsideAnObject", Stream().U8(9).I32(1).End(),
         "MemberReference at offset 17: not allowed outside an object"},
        {"MessageEndWhereAValueIsDue", Stream().U8(16).I32(1).I32(1).End(),
         "MessageEnd at offset 26: found where element 0 of Object array is expected"},

        // Counts and lengths larger than the bytes left.
        {"MemberCountBeyondRemainingBytes",
         Stream().Library(2, lib34).U8(5).I32(1).Str("A").I32(4000000).Raw({0, 0, 0}),
         "ClassWithMembersAndTypes at offset 57: member count 4000000 exceeds remaining bytes 3"},
        {"NegativeMemberCount", Stream().U8(4).I32(1).Str("A").I32(-1),
         "SystemClassWithMembersAndTypes at offset 17: member count -1 is negative"},
        {"PrimitiveArrayLengthBeyondRemainingBytes", Stream().U8(15).I32(1).I32(kMaxInt).U8(8).I32(0),
         "ArraySinglePrimitive at offset 17: length 2147483647 exceeds remaining bytes 4"},
        {"StringLengthBeyondRemainingBytes", Stream().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}),
         "BinaryObjectString at offset 17: string length 2147483647 exceeds remaining bytes 0"},
        {"StringLengthBeyond31Bits", Stream().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
         "BinaryObjectString at offset 17: string length prefix exceeds 31 bits"},
        {"RankBeyondRemainingBytes", Stream().U8(7).I32(1).U8(2).I32(1000000).I32(1),
         "BinaryArray at offset 17: rank 1000000 does not fit the remaining bytes 4"},
        {"ElementCountOverflow",
         Stream().U8(7).I32(1).U8(2).I32(3).I32(65536).I32(65536).I32(65536).U8(2),
         "BinaryArray at offset 17: element count exceeds 2147483647"},
        {"NullRunBeyondTheValueCap", Stream().U8(16).I32(1).I32(kMaxInt).U8(14).I32(kMaxInt).End(),
         "ArraySingleObject at offset 17: 2147483647 array elements exceed the cap of 1000000 values"},
        {"NullRunBeyondTheSlotsLeft", Stream().U8(16).I32(1).I32(2).U8(13).U8(5).End(),
         "ObjectNullMultiple256 at offset 26: null count 5 exceeds the 2 values left in Object array"},

        // Ids.
        {"DuplicateId", Stream().U8(17).I32(1).I32(2).U8(6).I32(2).Str("a").U8(6).I32(2).Str("b").End(),
         "BinaryObjectString at offset 33: object id 2 is used twice"},
        {"ZeroId", Stream().U8(6).I32(0).Str("a").End(), "BinaryObjectString at offset 17: object id 0 is not positive"},
        {"NegativeArrayId", Stream().U8(16).I32(-1).I32(0).End(),
         "ArraySingleObject at offset 17: object id -1 is not positive"},
        {"ReferenceIdNotPositive", Stream().U8(16).I32(1).I32(1).U8(9).I32(-4).End(),
         "MemberReference at offset 26: reference id -4 is not positive"},
        {"DanglingReference", Stream().U8(16).I32(1).I32(1).U8(9).I32(7).End(),
         "MemberReference at offset 26: id 7 names no object"},
        {"RootNamesNoObject", StreamBytes().Header(5).U8(6).I32(1).Str("a").End(),
         "SerializationHeader at offset 0: root id 5 names no object"},
        {"MetadataNamesNothing", Stream().U8(1).I32(1).I32(9).End(),
         "ClassWithId at offset 17: metadata id 9 names no earlier class record"},
        {"MetadataNamesItself", Stream().U8(1).I32(1).I32(1).End(),
         "ClassWithId at offset 17: metadata id 1 names no earlier class record"},
        {"MetadataNamesAString",
         Stream().U8(16).I32(1).I32(2).U8(6).I32(2).Str("s").U8(1).I32(3).I32(2).End(),
         "ClassWithId at offset 33: metadata id 2 names no earlier class record"},
        {"LibraryNotDefined", Stream().U8(3).I32(1).Str("A").I32(0).I32(3).End(),
         "ClassWithMembers at offset 17: library id 3 is not defined by an earlier BinaryLibrary"},
        {"LibraryDefinedTwice", Stream().Library(2, "L").Library(2, "M").End(),
         "BinaryLibrary at offset 24: library id 2 is defined twice"},

        // Values of the wrong kind.
        {"ReferenceToTheWrongKind",
         Stream()
             .Library(2, "L")
             .U8(5).I32(1).Str("A").I32(1).Str("s").U8(1).I32(2)
             .U8(9).I32(3)
             .U8(15).I32(3).I32(0).U8(8)
             .End(),
         "MemberReference at offset 42: id 3 is Int32 array but member 's' of class A is declared String"},
        {"InlineObjectOfTheWrongKind",
         Stream().U8(17).I32(1).I32(1).U8(16).I32(2).I32(0).End(),
         "ArraySingleObject at offset 26: element 0 of String array is declared String but holds Object array"},
        {"PrimitiveArrayOfTheWrongElementType",
         Stream()
             .Library(2, "L")
             .U8(5).I32(1).Str("A").I32(1).Str("b").U8(7).U8(2).I32(2)
             .U8(9).I32(3)
             .U8(15).I32(3).I32(0).U8(8)
             .End(),
         "MemberReference at offset 43: id 3 is Int32 array but member 'b' of class A is declared Byte array"},
        {"BoxedPrimitiveInAStringMember",
         Stream().U8(4).I32(1).Str("A").I32(1).Str("s").U8(1).U8(8).U8(8).I32(1).End(),
         "MemberPrimitiveTyped at offset 31: member 's' of class A is declared String but holds a Int32"},
        {"StringPrimitiveType", Stream().U8(16).I32(1).I32(1).U8(8).U8(18).End(),
         "MemberPrimitiveTyped at offset 26: primitive type String is not allowed here"},
        {"NullPrimitiveArray", Stream().U8(15).I32(1).I32(5).U8(17).End(),
         "ArraySinglePrimitive at offset 17: primitive type Null is not allowed here"},
        {"InvalidChar", Stream().U8(16).I32(1).I32(1).U8(8).U8(3).U8(0xFF).End(),
         "MemberPrimitiveTyped at offset 26: Char is not a UTF-8 sequence of one to three bytes"},
        {"InvalidDecimal", Stream().U8(16).I32(1).I32(1).U8(8).U8(5).Str("1e5").End(),
         "MemberPrimitiveTyped at offset 26: Decimal text \"1e5\" is not a number"},
        {"TruncatedUntypedMember", Stream().U8(4).I32(1).Str("A").I32(1).Str("n").U8(0).U8(8).Raw({1, 2}),
         "MemberPrimitiveUnTyped at offset 32: member 'n' of class A: stream ends after 2 of 4 bytes"},
    };
}

class HostileStreams : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileStreams, GiveAnErrorNamingTheRecordAndOffset) {
    Result<Graph, Error> read = Read(GetParam().stream);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Nrbf, HostileStreams, ::testing::ValuesIn(HostileCases()),
                         [](const auto& info) { return info.param.name; });

StreamBytes StringArray(int count) {
    StreamBytes stream = Stream();
    stream.U8(17).I32(1).I32(count);
    for (int i = 0; i < count; ++i) stream.U8(6).I32(i + 2).Str("s");
    return stream.End();
}

TEST(NrbfCaps, ObjectCapCountsStringsClassesAndArrays) {
    ReadOptions options;
    options.max_objects = 4;
    EXPECT_TRUE(Read(StringArray(3), options));
    Result<Graph, Error> over = Read(StringArray(4), options);
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error().message, "BinaryObjectString at offset 47: more than 4 objects");
}

TEST(NrbfCaps, ValueCapCountsMembersAndElements) {
    ReadOptions options;
    options.max_values = 4;
    EXPECT_TRUE(Read(StringArray(4), options));
    Result<Graph, Error> over = Read(StringArray(5), options);
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error().message, "ArraySingleString at offset 17: 5 array elements exceed the cap of 4 values");
}

// Value-type instances nested in place, each inside the previous one.
StreamBytes DeepStream(int depth) {
    StreamBytes stream = Stream();
    stream.U8(16).I32(1).I32(1);
    stream.U8(4).I32(-2).Str("Node").I32(1).Str("next").U8(2);
    for (int i = 1; i < depth; ++i) stream.U8(1).I32(-2).I32(-2);
    return stream.U8(10).End();
}

TEST(NrbfCaps, DeepNestingUsesNoRecursion) {
    constexpr int kDepth = 200000;
    ReadOptions options;
    options.max_objects = kDepth + 1;
    Result<Graph, Error> read = Read(DeepStream(kDepth), options);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->ObjectCount(), static_cast<size_t>(kDepth) + 1);

    Result<std::vector<uint8_t>, Error> written = Write(*read);
    ASSERT_TRUE(written) << written.error().message;
    Result<Graph, Error> again = Read(*written, options);
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_EQ(GraphDifference(*read, *again), std::nullopt);

    Result<Graph, Error> capped = Read(DeepStream(kDepth));
    ASSERT_FALSE(capped);
    EXPECT_NE(capped.error().message.find("more than 100000 objects"), std::string::npos);
}

}  // namespace
}  // namespace engine::nrbf
