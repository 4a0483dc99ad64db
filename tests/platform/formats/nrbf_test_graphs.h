#pragma once
// Graphs shared by the tests: the game's data file shape, and one graph that uses every record
// kind the writer produces (value types, shared strings, null runs, cycles, every primitive).
#include <memory>

#include "platform/formats/nrbf_builder.h"
#include "tests/platform/formats/nrbf_test_bytes.h"

namespace engine::nrbf::testing {

// GameData { gameConfig, userData } as the data file holds it.
inline Graph GameDataGraph() {
    const std::string lib(kGameLibrary);
    GraphBuilder b;
    Object& revive_type = b.Struct("CurrencyType", lib).Add("value__", int32_t{0}).Instance();
    Object& config = b.Class("GameConfig", lib)
                         .Add("bundleVersion", int32_t{120})
                         .AddString("forceVersion", "1.2.0")
                         .Add("inAppUpdate", true)
                         .Add("rewardLevelScale", 0.05f)
                         .Add("reviceType", revive_type)
                         .Instance();
    Object& empty = b.String("");
    Object& level = b.Class("LevelData", lib).Add("level", int32_t{1}).Add("process", 0.0f).Instance();
    Object& scores = b.PrimitiveArray(PrimitiveType::Int32, {int32_t{3}, int32_t{5}});
    Object& user = b.Class("UserData", lib)
                       .AddString("name", "YOU")
                       .Add("id", empty)
                       .Add("countryCode", empty)
                       .Add("levelData", level)
                       .Add("scores", scores)
                       .Instance();
    Object& root = b.Class("GameData", lib).Add("gameConfig", config).Add("userData", user).Instance();
    return b.Finish(root);
}

inline Graph RichGraph() {
    const std::string lib = "Game.Library";
    GraphBuilder b;
    Object& shared = b.String("shared");

    Object& primitives = b.Class("Game.AllPrimitives", lib)
                             .Add("boolean", false)
                             .Add("byte", uint8_t{200})
                             .Add("char", char32_t{0x20AC})
                             .Add("decimal", Decimal{"79228162514264337593543950335"})
                             .Add("double", -0.125)
                             .Add("int16", int16_t{-300})
                             .Add("int32", int32_t{-70000})
                             .Add("int64", int64_t{-5000000000})
                             .Add("sbyte", int8_t{-5})
                             .Add("single", 3.25f)
                             .Add("timeSpan", TimeSpan{-10})
                             .Add("dateTime", DateTime{630822816000000000, 2})
                             .Add("uint16", uint16_t{65000})
                             .Add("uint32", uint32_t{4000000000u})
                             .Add("uint64", uint64_t{18000000000000000000u})
                             .Instance();

    Object& kind_a = b.Struct("Game.Kind", lib).Add("value__", int32_t{2}).Instance();
    Object& kind_b = b.Struct("Game.Kind", lib).Add("value__", int32_t{3}).Instance();
    Object& point = b.Struct("Game.Point", lib).Add("x", 1.5f).Add("kind", kind_b).Instance();

    std::vector<Value> objects{Value(Primitive(int32_t{5})), Value(shared), Value(), Value(b.String("z"))};
    objects.resize(objects.size() + 2);    // a run of two nulls
    objects.resize(objects.size() + 300);  // a run longer than 255
    objects.emplace_back(kind_a);
    objects.emplace_back(Primitive(true));
    Object& mixed = b.ObjectArray(std::move(objects));

    Object& names = b.StringArray({Value(shared), Value(), Value(b.String("b"))});
    Object& ints = b.PrimitiveArray(PrimitiveType::Int32, {int32_t{1}, int32_t{-2}});
    Object& doubles = b.PrimitiveArray(PrimitiveType::Double, {0.5, -1.0});

    ArrayObject jagged;
    jagged.shape = BinaryArrayType::Jagged;
    jagged.lengths = {2};
    jagged.element = TypeSpec::ArrayOf(PrimitiveType::Int32);
    jagged.items = {Value(ints), Value()};
    ArrayObject grid;
    grid.shape = BinaryArrayType::RectangularOffset;
    grid.lengths = {2, 2};
    grid.lower_bounds = {1, -1};
    grid.element = TypeSpec::String();
    grid.items = {Value(shared), Value(), Value(), Value(b.String("corner"))};
    ArrayObject points;
    points.element = TypeSpec::Class("Game.Point", lib);
    points.lengths = {2};
    points.items = {Value(point), Value(point)};

    // A two-node cycle and a node that refers to itself.
    const TypeSpec node_type = TypeSpec::Class("Game.Node", lib);
    Object& first = b.Class("Game.Node", lib).Add("next", node_type, Value()).Instance();
    Object& second = b.Class("Game.Node", lib).Add("next", first).Instance();
    first.AsClass()->values[0] = Value(second);
    Object& self = b.Class("Game.Node", lib).Add("next", node_type, Value()).Instance();
    self.AsClass()->values[0] = Value(self);

    // A class record without member types, and a class of the system library.
    Object& untyped = b.Class("Game.Untyped", lib).Add("count", int32_t{4}).Add("label", shared).Instance();
    auto layout = std::make_shared<ClassLayout>(*untyped.AsClass()->layout);
    layout->has_member_types = false;
    layout->member_types.clear();
    untyped.AsClass()->layout = layout;
    Object& version = b.Class("System.Version", "").Add("_Major", int32_t{1}).Add("_Minor", int32_t{2}).Instance();

    Object& root = b.Class("Game.Root", lib)
                       .Add("primitives", primitives)
                       .Add("kind", kind_a)
                       .Add("point", point)
                       .Add("mixed", mixed)
                       .Add("names", names)
                       .Add("ints", ints)
                       .Add("doubles", doubles)
                       .Add("jagged", TypeSpec::AnyObject(), Value(b.Array(std::move(jagged))))
                       .Add("grid", TypeSpec::AnyObject(), Value(b.Array(std::move(grid))))
                       .Add("points", TypeSpec::Class("Game.Point[]", lib), Value(b.Array(std::move(points))))
                       .Add("cycle", first)
                       .Add("self", self)
                       .Add("untyped", untyped)
                       .Add("version", version)
                       .Add("bytes", b.ByteArray({0, 1, 2, 255}))
                       .Add("missing", TypeSpec::String(), Value())
                       .Add("boxed", TypeSpec::AnyObject(), Value(Primitive(int64_t{9})))
                       .Add("sharedAgain", shared)
                       .Instance();
    return b.Finish(root);
}

}  // namespace engine::nrbf::testing
