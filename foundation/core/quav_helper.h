#pragma once
// The game's logging calls, analytics shortcuts, child search, an angle helper and the generic
// binary save and load of record files.
#include <concepts>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/binary_file.h"
#include "foundation/core/log_type.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"

namespace QuavGame::Ultilities {

class QuavHelper {
public:
    static constexpr std::string_view kLogPrefix = "Quav_Log_Game => ";

    // "Quav_Log_Game => " and the value's text form, at the level given (Normal as information).
    template <class T>
    static void LogGame(const T& value, LOGTYPE type = LOGTYPE::Normal) {
        WriteGameLog(TextOf(value), type);
    }
    // Editor-only logging: nothing in the built game.
    template <class T>
    static void LogEditor(const T&, LOGTYPE = LOGTYPE::Normal) {}

    // Every descendant of root (root excluded), depth first, parents before children.
    static std::vector<engine::GameObject*> GetAllChilds(engine::GameObject& root);
    // Appends node, then its children in order, recursively.
    static void Searcher(std::vector<engine::GameObject*>& list, engine::GameObject& node);
    // The transform of the first object named exactly `name`; throws std::invalid_argument when none is.
    static engine::Transform& SearchTranformsByname(std::string_view name,
                                                    const std::vector<engine::GameObject*>& list);
    // The angle wrapped into [0, 360).
    static float Clamp0360(float angle);

    // Analytics shortcuts that go to the analytics service directly (no name rules, no debug-mode
    // silence). Before analytics are initialised they warn and drop the event.
    static void LogFB(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue);
    static void LogFB2(std::string_view eventName, std::string_view name1, std::string_view value1,
                       std::string_view name2, std::string_view value2);
    static void LogFB4(std::string_view eventName, std::string_view name1, std::string_view value1,
                       std::string_view name2, int value2, std::string_view name3, std::string_view value3,
                       std::string_view name4, int value4);
    static void LogLevelUpFBDefault(int level);
    static void LogEarnVitualCurrencyFBDefault(int value, std::string_view name);
    static void LogSpentVitualCurrencyFBDefault(int value, std::string_view name);
    // Through the analytics front, with its name rules and its debug-mode silence.
    static void LogEvent(std::string_view eventName);

    // Writes data as one object graph to the file (through a temporary file, renamed over the old one).
    // Throws std::runtime_error naming the file and the reason.
    template <class T>
    static void Save(const T& data, const std::filesystem::path& fullPath) {
        engine::FileStatus written = Base::WriteBinaryFile(fullPath, data);
        if (!written) throw std::runtime_error(written.error);
    }
    // Reads the file's object graph back; throws std::runtime_error for a missing file, an unreadable
    // graph or a graph of another type.
    template <class T>
    static T Load(const std::filesystem::path& fullPath) {
        engine::Result<T> read = Base::ReadBinaryFile<T>(fullPath);
        if (!read) throw std::runtime_error(read.error());
        return std::move(*read);
    }

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::same_as<T, bool>) return engine::text::Bool(value);
        else if constexpr (std::same_as<T, float>) return engine::text::Float(value);
        else if constexpr (std::same_as<T, double>) return engine::text::Double(value);
        else if constexpr (std::integral<T>) return engine::text::Int(value);
        else return std::string(std::string_view(value));
    }
    static void WriteGameLog(const std::string& text, LOGTYPE type);
    // Whether the shortcuts may send; otherwise writes their warning.
    static bool AnalyticsReady();
};

}  // namespace QuavGame::Ultilities
