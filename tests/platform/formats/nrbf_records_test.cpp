// Each record kind of the published format, hand-assembled, read into the expected graph.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/formats/nrbf_reader.h"
#include "tests/platform/formats/nrbf_test_bytes.h"

namespace engine::nrbf {
namespace {

using testing::StreamBytes;

const ClassObject& RootClass(const Graph& graph) { return *graph.Root()->AsClass(); }
const ArrayObject& RootArray(const Graph& graph) { return *graph.Root()->AsArray(); }

int32_t IntAt(const Value& value) { return *value.AsPrimitive()->Get<int32_t>(); }
const std::string& TextAt(const Value& value) { return *value.AsObject()->AsString(); }

struct RecordCase {
    std::string name;
    StreamBytes stream;
    std::function<void(const Graph&)> check;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

std::vector<RecordCase> RecordCases() {
    std::vector<RecordCase> cases;

    cases.push_back({"BinaryObjectStringAsRoot", StreamBytes().Header().U8(6).I32(1).Str("abc").End(),
                     [](const Graph& g) { EXPECT_EQ(*g.Root()->AsString(), "abc"); }});

    cases.push_back({"ClassWithMembersAndTypes",
                     StreamBytes()
                         .Header()
                         .Library(2, "Lib")
                         .U8(5).I32(1).Str("A").I32(2).Str("SomeString").Str("SomeValue")
                         .Raw({1, 0}).U8(8).I32(2)
                         .U8(6).I32(3).Str("abc").I32(123)
                         .End(),
                     [](const Graph& g) {
                         const ClassObject& a = RootClass(g);
                         EXPECT_EQ(a.Name(), "A");
                         EXPECT_EQ(a.Library(), "Lib");
                         EXPECT_EQ(a.layout->member_names, (std::vector<std::string>{"SomeString", "SomeValue"}));
                         ASSERT_TRUE(a.layout->has_member_types);
                         EXPECT_EQ(a.layout->member_types[0], TypeSpec::String());
                         EXPECT_EQ(a.layout->member_types[1], TypeSpec::Of(PrimitiveType::Int32));
                         EXPECT_EQ(TextAt(*a.Member("SomeString")), "abc");
                         EXPECT_EQ(a.Member("SomeString")->AsObject()->id, 3);
                         EXPECT_EQ(IntAt(*a.Member("SomeValue")), 123);
                         EXPECT_FALSE(a.value_type);
                     }});

    cases.push_back({"SystemClassWithMembersAndTypes",
                     StreamBytes()
                         .Header()
                         .U8(4).I32(1).Str("System.Version").I32(2).Str("_Major").Str("_Minor")
                         .Raw({0, 0, 8, 8})
                         .I32(1).I32(2)
                         .End(),
                     [](const Graph& g) {
                         const ClassObject& v = RootClass(g);
                         EXPECT_TRUE(v.layout->IsSystemClass());
                         EXPECT_EQ(IntAt(v.values[0]), 1);
                         EXPECT_EQ(IntAt(v.values[1]), 2);
                     }});

    cases.push_back({"ClassWithMembers",
                     StreamBytes()
                         .Header()
                         .Library(2, "Lib")
                         .U8(3).I32(1).Str("Point").I32(2).Str("x").Str("label").I32(2)
                         .U8(8).U8(8).I32(7)
                         .U8(6).I32(3).Str("p")
                         .End(),
                     [](const Graph& g) {
                         const ClassObject& p = RootClass(g);
                         EXPECT_FALSE(p.layout->has_member_types);
                         EXPECT_EQ(p.Library(), "Lib");
                         EXPECT_EQ(IntAt(*p.Member("x")), 7);
                         EXPECT_EQ(TextAt(*p.Member("label")), "p");
                     }});

    cases.push_back({"SystemClassWithMembers",
                     StreamBytes()
                         .Header()
                         .U8(2).I32(1).Str("System.Collections.DictionaryEntry").I32(2).Str("key").Str("value")
                         .U8(8).U8(8).I32(1)
                         .U8(10)
                         .End(),
                     [](const Graph& g) {
                         const ClassObject& entry = RootClass(g);
                         EXPECT_TRUE(entry.layout->IsSystemClass());
                         EXPECT_FALSE(entry.layout->has_member_types);
                         EXPECT_EQ(IntAt(*entry.Member("key")), 1);
                         EXPECT_TRUE(entry.Member("value")->IsNull());
                     }});

    cases.push_back({"ClassWithIdSharesMetadataAndLibraryMayComeBetweenValues",
                     StreamBytes()
                         .Header()
                         .U8(16).I32(1).I32(2)
                         .Library(2, "Lib")
                         .U8(5).I32(3).Str("Point").I32(1).Str("x").U8(0).U8(8).I32(2).I32(1)
                         .U8(1).I32(4).I32(3).I32(2)
                         .End(),
                     [](const Graph& g) {
                         const ArrayObject& points = RootArray(g);
                         ASSERT_EQ(points.items.size(), 2u);
                         const ClassObject& first = *points.items[0].AsObject()->AsClass();
                         const ClassObject& second = *points.items[1].AsObject()->AsClass();
                         EXPECT_EQ(first.layout, second.layout);
                         EXPECT_EQ(IntAt(first.values[0]), 1);
                         EXPECT_EQ(IntAt(second.values[0]), 2);
                         EXPECT_EQ(points.items[1].AsObject()->id, 4);
                     }});

    cases.push_back({"MemberReferenceForwardAndObjectNull",
                     StreamBytes()
                         .Header()
                         .Library(2, "Lib")
                         .U8(5).I32(1).Str("Node").I32(1).Str("next").U8(4).Str("Node").I32(2).I32(2)
                         .U8(9).I32(3)
                         .U8(1).I32(3).I32(1).U8(10)
                         .End(),
                     [](const Graph& g) {
                         const Object* next = RootClass(g).Member("next")->AsObject();
                         ASSERT_NE(next, nullptr);
                         EXPECT_EQ(next->id, 3);
                         EXPECT_TRUE(next->AsClass()->Member("next")->IsNull());
                     }});

    cases.push_back({"ArraySingleStringWithReferenceAndNull",
                     StreamBytes()
                         .Header()
                         .U8(17).I32(1).I32(3)
                         .U8(6).I32(2).Str("a").U8(9).I32(2).U8(10)
                         .End(),
                     [](const Graph& g) {
                         const ArrayObject& strings = RootArray(g);
                         EXPECT_EQ(strings.element, TypeSpec::String());
                         EXPECT_EQ(strings.items[0].AsObject(), strings.items[1].AsObject());
                         EXPECT_TRUE(strings.items[2].IsNull());
                     }});

    cases.push_back({"ObjectNullMultiple256",
                     StreamBytes()
                         .Header()
                         .U8(16).I32(1).I32(5)
                         .U8(6).I32(2).Str("x").U8(13).U8(3).U8(6).I32(3).Str("y")
                         .End(),
                     [](const Graph& g) {
                         const ArrayObject& items = RootArray(g);
                         ASSERT_EQ(items.items.size(), 5u);
                         EXPECT_EQ(TextAt(items.items[0]), "x");
                         for (int i = 1; i <= 3; ++i) EXPECT_TRUE(items.items[i].IsNull());
                         EXPECT_EQ(TextAt(items.items[4]), "y");
                     }});

    cases.push_back({"ObjectNullMultiple",
                     StreamBytes().Header().U8(16).I32(1).I32(300).U8(14).I32(300).End(),
                     [](const Graph& g) {
                         const ArrayObject& items = RootArray(g);
                         ASSERT_EQ(items.items.size(), 300u);
                         EXPECT_TRUE(items.items[299].IsNull());
                     }});

    cases.push_back({"BinaryArrayRectangular",
                     StreamBytes()
                         .Header()
                         .U8(7).I32(1).U8(2).I32(2).I32(2).I32(3).U8(0).U8(8)
                         .I32(1).I32(2).I32(3).I32(4).I32(5).I32(6)
                         .End(),
                     [](const Graph& g) {
                         const ArrayObject& grid = RootArray(g);
                         EXPECT_EQ(grid.shape, BinaryArrayType::Rectangular);
                         EXPECT_EQ(grid.lengths, (std::vector<int32_t>{2, 3}));
                         ASSERT_EQ(grid.items.size(), 6u);
                         EXPECT_EQ(IntAt(grid.items[5]), 6);
                     }});

    cases.push_back({"BinaryArrayJagged",
                     StreamBytes()
                         .Header()
                         .U8(7).I32(1).U8(1).I32(1).I32(2).U8(7).U8(8)
                         .U8(9).I32(2).U8(10)
                         .U8(15).I32(2).I32(1).U8(8).I32(9)
                         .End(),
                     [](const Graph& g) {
                         const ArrayObject& jagged = RootArray(g);
                         EXPECT_EQ(jagged.shape, BinaryArrayType::Jagged);
                         EXPECT_EQ(jagged.element, TypeSpec::ArrayOf(PrimitiveType::Int32));
                         const ArrayObject& row = *jagged.items[0].AsObject()->AsArray();
                         EXPECT_EQ(IntAt(row.items[0]), 9);
                         EXPECT_TRUE(jagged.items[1].IsNull());
                     }});

    cases.push_back({"BinaryArraySingleOffset",
                     StreamBytes()
                         .Header()
                         .U8(7).I32(1).U8(3).I32(1).I32(2).I32(5).U8(1)
                         .U8(6).I32(2).Str("a").U8(6).I32(3).Str("b")
                         .End(),
                     [](const Graph& g) {
                         const ArrayObject& offset = RootArray(g);
                         EXPECT_EQ(offset.lower_bounds, (std::vector<int32_t>{5}));
                         EXPECT_FALSE(offset.IsSimpleVector());
                         EXPECT_EQ(TextAt(offset.items[1]), "b");
                     }});

    cases.push_back({"BinaryArrayOfValueTypeClass",
                     StreamBytes()
                         .Header()
                         .Library(2, "Lib")
                         .U8(7).I32(1).U8(0).I32(1).I32(1).U8(4).Str("Point").I32(2)
                         .U8(5).I32(-3).Str("Point").I32(1).Str("x").U8(0).U8(8).I32(2).I32(4)
                         .End(),
                     [](const Graph& g) {
                         const ArrayObject& points = RootArray(g);
                         EXPECT_EQ(points.element, TypeSpec::Class("Point", "Lib"));
                         const Object& point = *points.items[0].AsObject();
                         EXPECT_EQ(point.id, -3);
                         EXPECT_TRUE(point.AsClass()->value_type);
                         EXPECT_EQ(IntAt(point.AsClass()->values[0]), 4);
                     }});

    cases.push_back({"ArraySinglePrimitiveByteInBulk",
                     StreamBytes().Header().U8(15).I32(1).I32(3).U8(2).Raw({1, 2, 3}).End(),
                     [](const Graph& g) {
                         const ArrayObject& bytes = RootArray(g);
                         EXPECT_TRUE(bytes.IsByteArray());
                         EXPECT_EQ(bytes.bytes, (std::vector<uint8_t>{1, 2, 3}));
                         EXPECT_TRUE(bytes.items.empty());
                     }});

    cases.push_back({"ArraySinglePrimitiveInt32",
                     StreamBytes().Header().U8(15).I32(1).I32(2).U8(8).I32(-1).I32(7).End(),
                     [](const Graph& g) {
                         const ArrayObject& ints = RootArray(g);
                         EXPECT_EQ(IntAt(ints.items[0]), -1);
                         EXPECT_EQ(IntAt(ints.items[1]), 7);
                     }});

    // The game's earlier writer repeated value-type ids, across classes too; a ClassWithId then
    // means the latest class record with its metadata id.
    cases.push_back({"ValueTypesWithRepeatedNegativeIds",
                     StreamBytes()
                         .Header()
                         .Library(2, "Lib")
                         .U8(5).I32(1).Str("Config").I32(4).Str("a").Str("b").Str("c").Str("d").Raw({4, 4, 4, 4})
                         .Str("Kind").I32(2).Str("Kind").I32(2).Str("Mode").I32(2).Str("Mode").I32(2).I32(2)
                         .U8(5).I32(-3).Str("Kind").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(1)
                         .U8(1).I32(-3).I32(-3).I32(2)
                         .U8(5).I32(-3).Str("Mode").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(3)
                         .U8(1).I32(-3).I32(-3).I32(4)
                         .End(),
                     [](const Graph& g) {
                         const ClassObject& config = RootClass(g);
                         const ClassObject& a = *config.Member("a")->AsObject()->AsClass();
                         const ClassObject& b = *config.Member("b")->AsObject()->AsClass();
                         const ClassObject& d = *config.Member("d")->AsObject()->AsClass();
                         EXPECT_TRUE(a.value_type && b.value_type && d.value_type);
                         EXPECT_EQ(a.layout, b.layout);
                         EXPECT_EQ(IntAt(a.values[0]), 1);
                         EXPECT_EQ(IntAt(b.values[0]), 2);
                         EXPECT_EQ(d.Name(), "Mode");
                         EXPECT_EQ(IntAt(d.values[0]), 4);
                     }});
    return cases;
}

class RecordKinds : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordKinds, ReadsIntoTheExpectedGraph) {
    const RecordCase& c = GetParam();
    Result<Graph, Error> graph = Read(c.stream);
    ASSERT_TRUE(graph) << graph.error().message;
    c.check(*graph);
}

INSTANTIATE_TEST_SUITE_P(Nrbf, RecordKinds, ::testing::ValuesIn(RecordCases()),
                         [](const auto& info) { return info.param.name; });

struct PrimitiveCase {
    std::string name;
    PrimitiveType type;
    std::vector<uint8_t> wire;
    Primitive expected;
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

std::vector<PrimitiveCase> PrimitiveCases() {
    const auto wire = [](StreamBytes bytes) { return bytes.bytes(); };
    constexpr int64_t kTicks = 637000000000000000;
    return {
        {"Boolean", PrimitiveType::Boolean, {1}, Primitive(true)},
        {"Byte", PrimitiveType::Byte, {0xFE}, Primitive(uint8_t{254})},
        {"CharOneByte", PrimitiveType::Char, {0x41}, Primitive(U'A')},
        {"CharTwoBytes", PrimitiveType::Char, {0xC3, 0xA9}, Primitive(char32_t{0xE9})},
        {"CharThreeBytes", PrimitiveType::Char, {0xE2, 0x82, 0xAC}, Primitive(char32_t{0x20AC})},
        {"DecimalAsText", PrimitiveType::Decimal, wire(StreamBytes().Str("-12.50")), Primitive(Decimal{"-12.50"})},
        {"Double", PrimitiveType::Double, wire(StreamBytes().F64(1.5)), Primitive(1.5)},
        {"Int16", PrimitiveType::Int16, {0xFE, 0xFF}, Primitive(int16_t{-2})},
        {"Int32", PrimitiveType::Int32, wire(StreamBytes().I32(-123456)), Primitive(int32_t{-123456})},
        {"Int64", PrimitiveType::Int64, wire(StreamBytes().I64(int64_t{1} << 40)), Primitive(int64_t{1} << 40)},
        {"SByte", PrimitiveType::SByte, {0x80}, Primitive(int8_t{-128})},
        {"Single", PrimitiveType::Single, wire(StreamBytes().F32(0.05f)), Primitive(0.05f)},
        {"TimeSpan", PrimitiveType::TimeSpan, wire(StreamBytes().I64(600000000)), Primitive(TimeSpan{600000000})},
        {"DateTimeUtc", PrimitiveType::DateTime, wire(StreamBytes().I64(kTicks | (int64_t{1} << 62))),
         Primitive(DateTime{kTicks, 1})},
        {"UInt16", PrimitiveType::UInt16, {0xFF, 0xFF}, Primitive(uint16_t{65535})},
        {"UInt32", PrimitiveType::UInt32, wire(StreamBytes().I32(-294967296)), Primitive(uint32_t{4000000000u})},
        {"UInt64", PrimitiveType::UInt64, {0, 0, 0, 0, 0, 0, 0, 0x80}, Primitive(uint64_t{1} << 63)},
    };
}

class PrimitiveTypes : public ::testing::TestWithParam<PrimitiveCase> {};

// Each value once as MemberPrimitiveTyped (type byte on the wire) and once untyped inside an
// ArraySinglePrimitive (type from the array record).
TEST_P(PrimitiveTypes, ReadTypedAndUntyped) {
    const PrimitiveCase& c = GetParam();
    StreamBytes typed;
    typed.Header().U8(16).I32(1).I32(1).U8(8).U8(static_cast<uint8_t>(c.type));
    for (uint8_t b : c.wire) typed.U8(b);
    typed.End();
    StreamBytes untyped;
    untyped.Header().U8(15).I32(1).I32(1).U8(static_cast<uint8_t>(c.type));
    for (uint8_t b : c.wire) untyped.U8(b);
    untyped.End();

    for (const StreamBytes* stream : {&typed, &untyped}) {
        Result<Graph, Error> graph = Read(*stream);
        ASSERT_TRUE(graph) << graph.error().message;
        const ArrayObject& array = RootArray(*graph);
        if (array.IsByteArray()) {  // a Byte array holds its elements in bulk
            EXPECT_EQ(array.bytes, c.wire);
            continue;
        }
        const Primitive* value = array.items.at(0).AsPrimitive();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->Type(), c.type);
        EXPECT_TRUE(*value == c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Nrbf, PrimitiveTypes, ::testing::ValuesIn(PrimitiveCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::nrbf
