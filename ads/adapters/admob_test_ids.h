#pragma once
// The ad network's published test unit ids, loaded instead of the configured ones while the settings'
// test switch is on. They are public values of the network, the same for every app.
#include <string>

#include "ads/types/ad_types.h"

namespace Base::Ads {

// The test id of the kind's format for the platform the game runs on (the iOS one on iPhone).
// Medium rectangles use the banner id; kinds without a format of their own give "".
std::string AdmobTestUnitId(AdType kind);

}  // namespace Base::Ads
