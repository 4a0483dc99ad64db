#pragma once
// Reads the ads settings from their data table (content/data/ads.json). Every field is optional and
// keeps the record's default; a network or position name that is not one of the enumeration's names,
// or a negative count, stops start-up with the file, the entry and the rule.
#include <filesystem>
#include <memory>

#include "ads/settings/ads_settings.h"

namespace Base::Ads {

std::shared_ptr<AdsSettings> LoadAdsSettings(const std::filesystem::path& path);

}  // namespace Base::Ads
