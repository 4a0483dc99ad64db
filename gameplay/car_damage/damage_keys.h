#pragma once
// The current car's damage keys: its asset label followed by a suffix. Only a car the player owns
// (its unlock key exists) keeps damage, so writes for any other car are dropped.
#include <string>
#include <string_view>

#include "gameplay/types/damage_enums.h"

namespace QuavGame::Ultilities {

struct DamageKeys {
    static std::string Key(std::string_view suffix);
    static bool CarIsOwned();

    static std::string Read(std::string_view suffix, std::string_view fallback);
    static bool ReadFlag(std::string_view suffix) { return Read(suffix, "false") == "true"; }
    static int ReadInt(std::string_view suffix, int fallback);
    // Nothing is written for a car that is not owned.
    static void Write(std::string_view suffix, std::string_view value);
    static void WriteFlag(std::string_view suffix, bool value) { Write(suffix, value ? "true" : "false"); }
    static void WriteInt(std::string_view suffix, int value);

    static std::string Health() { return "Heath"; }
    static std::string WheelHealth(WHEELTYPE wheel) { return Base::EnumName(wheel) + "Heath"; }
    static std::string Lose(DAMAGEPART part) { return Base::EnumName(part) + "Lose"; }
    static std::string Break(DAMAGEPART part) { return Base::EnumName(part) + "Break"; }
    // Wing and Extra parts keep no state.
    static bool IsStored(DAMAGEPART part) { return part != DAMAGEPART::Wing && part != DAMAGEPART::Extra; }
    static std::string HasSaveMesh() { return "HasSaveMesh"; }
    static std::string WheelLost(std::string_view wheelObjectName) { return std::string(wheelObjectName) + "Damage"; }
};

}  // namespace QuavGame::Ultilities
