#pragma once
// What the game sends to the outside services, one JSON object per call, appended as a line to a
// file in the data folder so a run can be inspected afterwards, and kept in memory for tests:
//   analytics.jsonl    analytics and remote configuration
//   attribution.jsonl  the attribution service
//   ads.jsonl          the ad network (with what it answers) and its consent service
//   services.jsonl     the store (review, update, links) and the social SDK
// Every record carries "call" and "time" (game seconds). Thread-safe.
#include <array>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

enum class Channel { Analytics, Attribution, Ads, Services };

std::string_view ChannelFileName(Channel channel);

class Recorder {
public:
    using Json = nlohmann::ordered_json;

    // `fields` must be an object (or null); "call" and "time" are put first.
    void Record(Channel channel, std::string_view call, double game_time, Json fields = Json::object());

    std::vector<Json> Records(Channel channel) const;
    // The records of one call, in order.
    std::vector<Json> Records(Channel channel, std::string_view call) const;

private:
    struct Sink {
        std::vector<Json> lines;
        std::ofstream file;
        bool opened = false;
        bool failed = false;
    };
    void Append(Sink& sink, Channel channel, const Json& record);

    mutable std::mutex mutex_;
    std::array<Sink, 4> sinks_;
};

}  // namespace engine::sdk
