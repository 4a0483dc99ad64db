#pragma once
// GameData as the data file holds it: one MS-NRBF graph whose root is a GameData of the game's
// library with its gameConfig (GameConfig) and userData (UserData, holding a LevelData); members
// under the records' field names, reviceType as the enum CurrencyType. The reader accepts only those
// classes, with every member present and of its declared type; members it does not know are ignored.
#include <string_view>

#include "foundation/core/binary_file.h"
#include "foundation/records/game_data.h"
#include "platform/base/result.h"
#include "platform/formats/nrbf_error.h"
#include "platform/formats/nrbf_graph.h"

namespace Base {

// The library (assembly) the game's record classes belong to.
inline constexpr std::string_view kGameLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

template <>
struct BinaryCodec<GameData> {
    static engine::nrbf::Graph ToGraph(const GameData& data);
    static engine::Result<GameData, engine::nrbf::Error> FromGraph(const engine::nrbf::Graph& graph);
};

}  // namespace Base
