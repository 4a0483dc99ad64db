#pragma once
// The per-platform unit-id records of the ads settings: MAX's single ids and AdMob's lists, each list
// in the order its loader tries the ids.
#include <optional>
#include <string>
#include <vector>

namespace Base::Ads {

struct AdUnitIdBase {
    std::string bannerUnitId;
    std::string interUnitId;
    std::string rewaredUnitId;
    std::string appOpenUnitId;
    std::string mrecUnitId;
};

struct AdUnitId {
    std::string appId;
    std::vector<std::string> bannerIds;
    std::vector<std::string> interIds;
    std::vector<std::string> rewardIds;
    std::vector<std::string> mrecIds;
    std::vector<std::string> appOpenIds;
    std::vector<std::string> interOpenIds;
    std::vector<std::string> mrecOpenIds;
    std::vector<std::string> rewardInterIds;
    std::vector<std::string> mrecInterIds;

    // The first id of each list, or nothing for an empty list.
    std::optional<std::string> bannerId() const { return First(bannerIds); }
    std::optional<std::string> interId() const { return First(interIds); }
    std::optional<std::string> rewardId() const { return First(rewardIds); }
    std::optional<std::string> mrecId() const { return First(mrecIds); }
    std::optional<std::string> appOpenId() const { return First(appOpenIds); }
    std::optional<std::string> interOpenId() const { return First(interOpenIds); }
    std::optional<std::string> mrecOpenId() const { return First(mrecOpenIds); }
    std::optional<std::string> rewardInterId() const { return First(rewardInterIds); }
    std::optional<std::string> mrecInterId() const { return First(mrecInterIds); }

private:
    static std::optional<std::string> First(const std::vector<std::string>& ids) {
        if (ids.empty()) return std::nullopt;
        return ids.front();
    }
};

}  // namespace Base::Ads
