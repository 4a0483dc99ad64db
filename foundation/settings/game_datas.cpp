#include "foundation/settings/game_datas.h"

#include "platform/core/prefs.h"

namespace QuavGame::Ultilities {

namespace stored {
template <>
int Int::Read(std::string_view key, int fallback) { return engine::Prefs::GetInt(key, fallback); }
template <>
void Int::Write(std::string_view key, int value) { engine::Prefs::SetInt(key, value); }
template <>
float Float::Read(std::string_view key, float fallback) { return engine::Prefs::GetFloat(key, fallback); }
template <>
void Float::Write(std::string_view key, float value) { engine::Prefs::SetFloat(key, value); }
template <>
std::string Text::Read(std::string_view key, std::string_view fallback) { return engine::Prefs::GetString(key, fallback); }
template <>
void Text::Write(std::string_view key, std::string_view value) { engine::Prefs::SetString(key, value); }
}  // namespace stored

// Each property reads and writes the key of its own name.
#define QUAV_GAME_DATAS_DEFINE(name, form, fallback)                                              \
    stored::form::Value GameDatas::name() { return stored::form::Read(#name, fallback); }         \
    void GameDatas::Set##name(stored::form::Argument value) { stored::form::Write(#name, value); }
QUAV_GAME_DATAS_KEYS(QUAV_GAME_DATAS_DEFINE)
#undef QUAV_GAME_DATAS_DEFINE

}  // namespace QuavGame::Ultilities
