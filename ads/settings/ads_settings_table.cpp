/*
 * Builds an ads settings record from a JSON data table. The loader starts from a default record
 * and overwrites it field by field, leaving enumeration names and the nested unit-id records to
 * small helpers. A rule that is broken throws an error built by the table, so the caller receives
 * either a complete record or none.
 */
#include "ads/settings/ads_settings_table.h"

#include <string>

#include "platform/core/data_table.h"

namespace Base::Ads {

namespace {

using Json = nlohmann::json;

// Turns an enumeration name in the table into its value. A missing key gives the fallback, but a
// key that is present must hold a known name: an unknown one under "useBanner" throws an error for
// "settings.useBanner" instead of quietly using the default.
template <class E>
E ReadName(const engine::DataTable& table, const Json& node, const std::string& key, const std::string& entry,
           E fallback) {
    if (!node.contains(key)) return fallback;
    const auto name = table.Get<std::string>(node, key, entry);
    const auto value = EnumParse<E>(name);
    if (!value) throw table.Error(entry + "." + key, "names no " + std::string(key) + " value: " + name);
    return *value;
}

std::vector<std::string> ReadIds(const engine::DataTable& table, const Json& node, const std::string& key,
                                 const std::string& entry) {
    // A missing list becomes an empty one, for which the record's first-id accessors return
    // nothing.
    return table.GetOr<std::vector<std::string>>(node, key, entry, {});
}

// Reads one platform's AdMob record. The key also serves as the entry name, so an error in a list
// points to the platform block it came from, such as ADMOB_iOS.
AdUnitId ReadAdmob(const engine::DataTable& table, const Json& root, const std::string& key) {
    AdUnitId ids;
    // A platform left out of the table keeps a record with empty ids and is not an error.
    if (!root.contains(key)) return ids;
    const Json& node = root.at(key);
    ids.appId = table.GetOr<std::string>(node, "appId", key, "");
    ids.bannerIds = ReadIds(table, node, "bannerIds", key);
    ids.interIds = ReadIds(table, node, "interIds", key);
    ids.rewardIds = ReadIds(table, node, "rewardIds", key);
    ids.mrecIds = ReadIds(table, node, "mrecIds", key);
    ids.appOpenIds = ReadIds(table, node, "appOpenIds", key);
    ids.interOpenIds = ReadIds(table, node, "interOpenIds", key);
    ids.mrecOpenIds = ReadIds(table, node, "mrecOpenIds", key);
    ids.rewardInterIds = ReadIds(table, node, "rewardInterIds", key);
    ids.mrecInterIds = ReadIds(table, node, "mrecInterIds", key);
    return ids;
}

// Reads one platform's MAX record by the same rules, except that each ad type has a single id,
// which is an empty string when absent.
AdUnitIdBase ReadMax(const engine::DataTable& table, const Json& root, const std::string& key) {
    AdUnitIdBase ids;
    if (!root.contains(key)) return ids;
    const Json& node = root.at(key);
    ids.bannerUnitId = table.GetOr<std::string>(node, "bannerUnitId", key, "");
    ids.interUnitId = table.GetOr<std::string>(node, "interUnitId", key, "");
    ids.rewaredUnitId = table.GetOr<std::string>(node, "rewaredUnitId", key, "");
    ids.appOpenUnitId = table.GetOr<std::string>(node, "appOpenUnitId", key, "");
    ids.mrecUnitId = table.GetOr<std::string>(node, "mrecUnitId", key, "");
    return ids;
}

}  // namespace

std::shared_ptr<AdsSettings> LoadAdsSettings(const std::filesystem::path& path) {
    const engine::DataTable table = engine::DataTable::Load(path);
    const Json& root = table.root();
    const std::string entry = "settings";
    auto settings = std::make_shared<AdsSettings>();
    if (root.contains("adsNetWork")) {
        // A list in the table replaces the default networks. Without the clear its entries would
        // be added after IRON and ADMOB. An empty list is accepted and leaves no networks.
        settings->adsNetWork.clear();
        const Json& list = root.at("adsNetWork");
        if (!list.is_array()) throw table.Error("adsNetWork", "is not a list");
        for (size_t i = 0; i < list.size(); ++i) {
            // The string test comes first because converting another JSON type to a string would
            // throw the JSON library's own error, which lacks the entry. A number in third place
            // is therefore reported as "adsNetWork[2]".
            const auto value = list[i].is_string() ? EnumParse<AdMediation>(list[i].get<std::string>()) : std::nullopt;
            if (!value) throw table.Error("adsNetWork[" + std::to_string(i) + "]", "names no network");
            settings->adsNetWork.push_back(*value);
        }
    }
    settings->AppsFlyerDevKey = table.GetOr<std::string>(root, "AppsFlyerDevKey", entry, "");
    settings->AppleAppId = table.GetOr<std::string>(root, "AppleAppId", entry, "");
    settings->urlPrivacyPolicyANDROID = table.GetOr<std::string>(root, "urlPrivacyPolicyANDROID", entry, "");
    settings->urlPrivacyPolicyIOS = table.GetOr<std::string>(root, "urlPrivacyPolicyIOS", entry, "");
    // The record's current value is passed as the fallback, so the default for a named field is
    // kept in one place, the class declaration.
    settings->useBanner = ReadName(table, root, "useBanner", entry, settings->useBanner);
    settings->bannerPosition = ReadName(table, root, "bannerPosition", entry, settings->bannerPosition);
    settings->fixBannerSmallSize = table.GetOr<bool>(root, "fixBannerSmallSize", entry, false);
    // The fallbacks written out here and below (50, 3 and 5) repeat the initializers in the class,
    // so a changed default has to be changed in both places.
    settings->customSafeBannerArea = table.GetOr<int>(root, "customSafeBannerArea", entry, 50);
    settings->useMRec = ReadName(table, root, "useMRec", entry, settings->useMRec);
    settings->autoReLoadMax = table.GetOr<int>(root, "autoReLoadMax", entry, 3);
    // Zero passes; only a negative count is refused.
    if (settings->autoReLoadMax < 0) throw table.Error("autoReLoadMax", "must be 0 or more");
    settings->ratioInterPerReward = table.GetOr<float>(root, "ratioInterPerReward", entry, 5);
    settings->ironAndroidAppKey = table.GetOr<std::string>(root, "ironAndroidAppKey", entry, "");
    settings->ironIOSAppKey = table.GetOr<std::string>(root, "ironIOSAppKey", entry, "");
    settings->maxSdkKey = table.GetOr<std::string>(root, "maxSdkKey", entry, "");
    settings->MAX_Android = ReadMax(table, root, "MAX_Android");
    settings->MAX_iOS = ReadMax(table, root, "MAX_iOS");
    settings->useAdmobTestAdUnitId = table.GetOr<bool>(root, "useAdmobTestAdUnitId", entry, false);
    settings->ADMOB_Android = ReadAdmob(table, root, "ADMOB_Android");
    settings->ADMOB_iOS = ReadAdmob(table, root, "ADMOB_iOS");
    return settings;
}

}  // namespace Base::Ads
