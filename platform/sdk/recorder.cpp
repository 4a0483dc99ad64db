#include "platform/sdk/recorder.h"

#include <filesystem>
#include <system_error>

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace engine::sdk {

std::string_view ChannelFileName(Channel channel) {
    switch (channel) {
        case Channel::Analytics: return "analytics.jsonl";
        case Channel::Attribution: return "attribution.jsonl";
        case Channel::Ads: return "ads.jsonl";
        case Channel::Services: return "services.jsonl";
    }
    return "services.jsonl";
}

void Recorder::Record(Channel channel, std::string_view call, double game_time, Json fields) {
    Json record = Json::object();
    record["call"] = std::string(call);
    record["time"] = game_time;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) record[key] = std::move(value);
    }
    std::lock_guard lock(mutex_);
    Append(sinks_[static_cast<size_t>(channel)], channel, record);
}

void Recorder::Append(Sink& sink, Channel channel, const Json& record) {
    sink.lines.push_back(record);
    if (sink.failed) return;
    const std::filesystem::path path =
        std::filesystem::path(Application::persistentDataPath()) / std::string(ChannelFileName(channel));
    if (!sink.opened) {
        sink.opened = true;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        sink.file.open(path, std::ios::app | std::ios::binary);
    }
    if (sink.file) {
        // Replace invalid UTF-8 instead of throwing: a record must never fail the call it records.
        sink.file << record.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        sink.file.flush();
    }
    if (!sink.file) {
        sink.failed = true;
        Log::Warning("SDK records: cannot write " + path.string() + "; records of this run stay in memory only");
    }
}

std::vector<Recorder::Json> Recorder::Records(Channel channel) const {
    std::lock_guard lock(mutex_);
    return sinks_[static_cast<size_t>(channel)].lines;
}

std::vector<Recorder::Json> Recorder::Records(Channel channel, std::string_view call) const {
    std::vector<Json> out;
    std::lock_guard lock(mutex_);
    for (const Json& line : sinks_[static_cast<size_t>(channel)].lines)
        if (line.value("call", "") == call) out.push_back(line);
    return out;
}

}  // namespace engine::sdk
