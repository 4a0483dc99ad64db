// Writing graphs: the exact layout of the two files the game knows (a byte[] root and the data
// file's class graph), graphs that read back equal, and graphs the writer refuses.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/formats/nrbf_byte_array.h"
#include "platform/formats/nrbf_compare.h"
#include "platform/formats/nrbf_reader.h"
#include "platform/formats/nrbf_writer.h"
#include "tests/platform/formats/nrbf_test_graphs.h"

namespace engine::nrbf {
namespace {

using testing::kGameLibrary;
using testing::StreamBytes;

std::vector<uint8_t> WriteOk(const Graph& graph) {
    Result<std::vector<uint8_t>, Error> bytes = Write(graph);
    EXPECT_TRUE(bytes) << bytes.error().message;
    return bytes ? *bytes : std::vector<uint8_t>{};
}

TEST(NrbfByteArray, WritesTheFormattersBytesForAByteArrayRoot) {
    const std::vector<uint8_t> expected =
        StreamBytes().Header().U8(15).I32(1).I32(3).U8(2).Raw({7, 0, 255}).End().bytes();
    const std::vector<uint8_t> blob{7, 0, 255};
    EXPECT_EQ(WriteByteArray(blob), expected);

    GraphBuilder builder;
    Graph graph = builder.Finish(builder.ByteArray(blob));
    EXPECT_EQ(WriteOk(graph), expected);

    Result<std::vector<uint8_t>, Error> read = ReadByteArray(expected);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, blob);
}

TEST(NrbfByteArray, EmptyAndLargeBlobsRoundTrip) {
    for (size_t size : {size_t{0}, size_t{1} << 20}) {
        std::vector<uint8_t> blob(size);
        for (size_t i = 0; i < size; ++i) blob[i] = static_cast<uint8_t>(i * 31);
        Result<std::vector<uint8_t>, Error> read = ReadByteArray(WriteByteArray(blob));
        ASSERT_TRUE(read) << read.error().message;
        EXPECT_EQ(*read, blob);
    }
}

TEST(NrbfByteArray, ReadRefusesOtherRoots) {
    const std::vector<uint8_t> ints = StreamBytes().Header().U8(15).I32(1).I32(1).U8(8).I32(5).End().bytes();
    Result<std::vector<uint8_t>, Error> read = ReadByteArray(ints);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "root is Int32 array, not a one-dimensional Byte array");

    Result<std::vector<uint8_t>, Error> truncated = ReadByteArray(std::vector<uint8_t>{0, 1, 0});
    ASSERT_FALSE(truncated);
    EXPECT_NE(truncated.error().message.find("SerializationHeader at offset 0"), std::string::npos);
}

// The data file as the formatter lays it out: library first; the root's class record with its
// member types; nested objects as references, written after their referrer in order; strings in
// place at first use and referenced after; the enum in place with a negative id; a primitive
// array last. The ids of the UserData part start at `user_ids`: 7, after the enum took 6 (the
// formatter's count), or 6 in the files of the game's earlier writer, whose enum took no number.
std::vector<uint8_t> GameDataStream(int32_t user_ids) {
    const int32_t name = user_ids, empty = user_ids + 1, level = user_ids + 2, scores = user_ids + 3;
    StreamBytes stream;
    stream.Header()
        .Library(2, kGameLibrary)
        .U8(5).I32(1).Str("GameData").I32(2).Str("gameConfig").Str("userData")
        .Raw({4, 4}).Str("GameConfig").I32(2).Str("UserData").I32(2).I32(2)
        .U8(9).I32(3)
        .U8(9).I32(4)
        // GameConfig, id 3
        .U8(5).I32(3).Str("GameConfig").I32(5)
        .Str("bundleVersion").Str("forceVersion").Str("inAppUpdate").Str("rewardLevelScale").Str("reviceType")
        .Raw({0, 1, 0, 0, 4}).U8(8).U8(1).U8(11).Str("CurrencyType").I32(2).I32(2)
        .I32(120)
        .U8(6).I32(5).Str("1.2.0")
        .U8(1)
        .F32(0.05f)
        .U8(5).I32(-6).Str("CurrencyType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(0)
        // UserData, id 4; countryCode shares the string just met for id, which takes no number
        .U8(5).I32(4).Str("UserData").I32(5)
        .Str("name").Str("id").Str("countryCode").Str("levelData").Str("scores")
        .Raw({1, 1, 1, 4, 7}).Str("LevelData").I32(2).U8(8).I32(2)
        .U8(6).I32(name).Str("YOU")
        .U8(6).I32(empty).Str("")
        .U8(9).I32(empty)
        .U8(9).I32(level)
        .U8(9).I32(scores)
        // LevelData, then the scores
        .U8(5).I32(level).Str("LevelData").I32(2).Str("level").Str("process").Raw({0, 0, 8, 11}).I32(2)
        .I32(1).F32(0.0f)
        .U8(15).I32(scores).I32(2).U8(8).I32(3).I32(5)
        .End();
    return stream.bytes();
}

TEST(NrbfGameData, WritesTheFormattersLayout) {
    const Graph graph = testing::GameDataGraph();
    const std::vector<uint8_t> expected = GameDataStream(7);
    EXPECT_EQ(WriteOk(graph), expected);

    Result<Graph, Error> read = Read(expected);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(GraphDifference(graph, *read), std::nullopt);
}

// Data files already on players' devices keep reading, and are rewritten in the formatter's count.
TEST(NrbfGameData, FilesOfTheEarlierWriterStillRead) {
    Result<Graph, Error> read = Read(GameDataStream(6));
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(GraphDifference(testing::GameDataGraph(), *read), std::nullopt);
    EXPECT_EQ(WriteOk(*read), GameDataStream(7));
}

TEST(NrbfRoundTrip, RichGraphReadsBackEqualAndRewritesTheSameBytes) {
    const Graph graph = testing::RichGraph();
    const std::vector<uint8_t> bytes = WriteOk(graph);
    Result<Graph, Error> read = Read(bytes);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(GraphDifference(graph, *read), std::nullopt);
    EXPECT_EQ(WriteOk(*read), bytes);
}

TEST(NrbfRoundTrip, DifferenceIsReported) {
    const Graph graph = testing::RichGraph();
    Result<Graph, Error> read = Read(WriteOk(graph));
    ASSERT_TRUE(read);
    Graph& copy = *read;
    ClassObject& primitives = *copy.Root()->AsClass()->values[0].AsObject()->AsClass();
    primitives.values[6] = Value(Primitive(int32_t{1}));
    EXPECT_EQ(GraphDifference(graph, copy), "member 'int32' of class Game.AllPrimitives: values differ");
}

// Each value-type instance takes its own id, whatever its class; a later instance of a class
// already spelled out names that instance's id as its metadata.
TEST(NrbfRoundTrip, EveryValueTypeInstanceTakesItsOwnId) {
    GraphBuilder b;
    Object& first = b.Struct("A", "L").Add("value__", int32_t{1}).Instance();
    Object& other = b.Struct("B", "L").Add("value__", int32_t{2}).Instance();
    Object& again = b.Struct("A", "L").Add("value__", int32_t{3}).Instance();
    const Graph graph =
        b.Finish(b.Class("C", "L").Add("a", first).Add("b", other).Add("c", again).Instance());
    const std::vector<uint8_t> bytes = WriteOk(graph);
    const std::vector<uint8_t> last = StreamBytes().U8(1).I32(-5).I32(-3).I32(3).End().bytes();
    ASSERT_GE(bytes.size(), last.size());
    EXPECT_TRUE(std::equal(last.begin(), last.end(), bytes.end() - last.size()));

    Result<Graph, Error> read = Read(bytes);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(GraphDifference(graph, *read), std::nullopt);
    std::vector<int32_t> ids;
    for (const Value& value : read->Root()->AsClass()->values) ids.push_back(value.AsObject()->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{-3, -4, -5}));  // 1 the root, 2 the library
}

// A two-node cycle in the formatter's layout writes back byte for byte.
TEST(NrbfRoundTrip, CyclesReadAndWriteWithoutLooping) {
    const std::vector<uint8_t> stream = StreamBytes()
                                            .Header()
                                            .Library(2, "Lib")
                                            .U8(5).I32(1).Str("Node").I32(1).Str("next").U8(4).Str("Node").I32(2).I32(2)
                                            .U8(9).I32(3)
                                            .U8(1).I32(3).I32(1).U8(9).I32(1)
                                            .End()
                                            .bytes();
    Result<Graph, Error> read = Read(stream);
    ASSERT_TRUE(read) << read.error().message;
    const Object* root = read->Root();
    const Object* next = root->AsClass()->values[0].AsObject();
    EXPECT_EQ(next->AsClass()->values[0].AsObject(), root);
    EXPECT_EQ(WriteOk(*read), stream);
}

// What the formatter writes for a track of 100 points (a struct) and two shared markers: members
// first, first again, second, first again. The formatter counts one id per lookup, except for the
// object it met last: the repeat straight after `first` takes none, the later one takes 6. Each
// point then takes its own negative id, the first spelling out the class, the others naming it.
std::vector<uint8_t> FormatterTrackStream() {
    StreamBytes stream;
    stream.Header()
        .Library(2, "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null")
        .U8(5).I32(1).Str("Game.Track").I32(5)
        .Str("points").Str("first").Str("firstAgain").Str("second").Str("firstLater")
        .Raw({4, 4, 4, 4, 4})
        .Str("Game.Point[]").I32(2).Str("Game.Marker").I32(2).Str("Game.Marker").I32(2)
        .Str("Game.Marker").I32(2).Str("Game.Marker").I32(2)
        .I32(2)
        .U8(9).I32(3).U8(9).I32(4).U8(9).I32(4).U8(9).I32(5).U8(9).I32(4)
        // The points, id 3: a single-dimension BinaryArray of class elements.
        .U8(7).I32(3).U8(0).I32(1).I32(100).U8(4).Str("Game.Point").I32(2);
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t id = -(7 + i);
        if (i == 0) {
            stream.U8(5).I32(id).Str("Game.Point").I32(2).Str("x").Str("y").Raw({0, 0, 11, 11}).I32(2);
        } else {
            stream.U8(1).I32(id).I32(-7);
        }
        stream.F32(static_cast<float>(i)).F32(-0.5f * static_cast<float>(i));
    }
    // The markers, ids 4 and 5, each with its label in place.
    stream.U8(5).I32(4).Str("Game.Marker").I32(1).Str("label").U8(1).I32(2)
        .U8(6).I32(107).Str("start")
        .U8(1).I32(5).I32(4)
        .U8(6).I32(108).Str("finish")
        .End();
    return stream.bytes();
}

TEST(NrbfRoundTrip, FormattersStructArrayAndSharedInstancesWriteBackByteForByte) {
    const std::vector<uint8_t> stream = FormatterTrackStream();
    Result<Graph, Error> read = Read(stream);
    ASSERT_TRUE(read) << read.error().message;

    const ClassObject& track = *read->Root()->AsClass();
    const Object* first = track.Member("first")->AsObject();
    EXPECT_EQ(track.Member("firstAgain")->AsObject(), first);
    EXPECT_EQ(track.Member("firstLater")->AsObject(), first);
    EXPECT_NE(track.Member("second")->AsObject(), first);
    const ArrayObject& points = *track.Member("points")->AsObject()->AsArray();
    ASSERT_EQ(points.items.size(), 100u);
    for (size_t i = 0; i < points.items.size(); ++i) {
        const Object& point = *points.items[i].AsObject();
        EXPECT_EQ(point.id, -7 - static_cast<int32_t>(i));
        EXPECT_TRUE(point.AsClass()->value_type);
        EXPECT_EQ(point.AsClass()->layout, points.items[0].AsObject()->AsClass()->layout);
    }

    EXPECT_EQ(WriteOk(*read), stream);
}

struct WriterErrorCase {
    std::string name;
    std::function<Graph()> graph;
    std::string message;
};

void PrintTo(const WriterErrorCase& c, std::ostream* os) { *os << c.name; }

std::vector<WriterErrorCase> WriterErrorCases() {
    return {
        {"NoRoot", [] { return Graph(); }, "cannot write graph: it has no root"},
        {"PrimitiveOfAnotherType",
         [] {
             GraphBuilder b;
             Object& c = b.Class("C", "L").Add("n", TypeSpec::Of(PrimitiveType::Int32), Value(Primitive(1.0))).Instance();
             return b.Finish(c);
         },
         "cannot write graph: member 'n' of class C is declared Int32 but holds no such value"},
        {"ObjectOfAnotherKind",
         [] {
             GraphBuilder b;
             Object& inner = b.Class("Inner", "L").Instance();
             Object& c = b.Class("C", "L").Add("s", TypeSpec::String(), Value(inner)).Instance();
             return b.Finish(c);
         },
         "cannot write graph: member 's' of class C is declared String but holds class Inner"},
        {"ValueCountDoesNotMatchMembers",
         [] {
             GraphBuilder b;
             Object& c = b.Class("C", "L").Add("a", int32_t{1}).Instance();
             c.AsClass()->values.pop_back();
             return b.Finish(c);
         },
         "cannot write graph: class C has 0 values for 1 members"},
        {"ArrayCountDoesNotMatchLength",
         [] {
             GraphBuilder b;
             Object& a = b.StringArray({Value(), Value()});
             a.AsArray()->lengths = {3};
             return b.Finish(a);
         },
         "cannot write graph: String array holds 2 elements for 3 slots"},
        {"PrimitiveArrayElementOfAnotherType",
         [] {
             GraphBuilder b;
             return b.Finish(b.PrimitiveArray(PrimitiveType::Int16, {int32_t{1}}));
         },
         "cannot write graph: element 0 of Int16 array is not a Int16"},
        {"ValueTypeThatContainsItself",
         [] {
             GraphBuilder b;
             Object& s = b.Struct("S", "L").Add("self", TypeSpec::AnyObject(), Value()).Instance();
             s.AsClass()->values[0] = Value(s);
             Object& root = b.Class("C", "L").Add("s", s).Instance();
             return b.Finish(root);
         },
         "cannot write graph: member 'self' of class S holds class S, a value-type instance that contains itself"},
        {"CharOutsideOneCodeUnit",
         [] {
             GraphBuilder b;
             return b.Finish(b.Class("C", "L").Add("c", char32_t{0x1F600}).Instance());
         },
         "cannot write graph: member 'c' of class C: Char 128512 is not one UTF-16 code unit"},
        {"DecimalThatIsNotANumber",
         [] {
             GraphBuilder b;
             return b.Finish(b.Class("C", "L").Add("d", Decimal{"1e5"}).Instance());
         },
         "cannot write graph: member 'd' of class C: Decimal text \"1e5\" is not a number"},
    };
}

class WriterErrors : public ::testing::TestWithParam<WriterErrorCase> {};

TEST_P(WriterErrors, GiveAnErrorAndNoBytes) {
    Result<std::vector<uint8_t>, Error> bytes = Write(GetParam().graph());
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.error().message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Nrbf, WriterErrors, ::testing::ValuesIn(WriterErrorCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::nrbf
