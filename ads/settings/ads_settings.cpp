/*
 * Serves the shared ads settings and converts between the list of networks and one combined
 * network flag. The shared record is loaded on first use and kept. Reading the flag derives it
 * from that record's list, and setting the flag rewrites the list; both fall back to the object's
 * own list when no record could be loaded. The flag itself is cached on the object that was
 * called.
 */
#include "ads/settings/ads_settings.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace Base::Ads {

namespace {

bool Lists(const std::vector<AdMediation>& list, AdMediation network) {
    return std::find(list.begin(), list.end(), network) != list.end();
}

bool OnApple() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }

}  // namespace

std::shared_ptr<AdsSettings> AdsSettings::Instance() {
    // A load that finds nothing leaves the pointer empty, so the next call tries again.
    if (!instance) instance = engine::Resources::Load<AdsSettings>(FileName);
    return instance;
}

AdMediation AdsSettings::flagsNetWork() {
    if (_flagsNetWork != AdMediation::NONE) return _flagsNetWork;
    const auto shared = Instance();
    const std::vector<AdMediation>& list = shared ? shared->adsNetWork : adsNetWork;
    AdMediation derived = AdMediation::NONE;
    // The pairs are tested before ADMOB alone, because a list such as {IRON, ADMOB} would also
    // satisfy the last test. With all three networks listed, the IRON pair wins.
    if (Lists(list, AdMediation::IRON) && Lists(list, AdMediation::ADMOB))
        derived = static_cast<AdMediation>(5);
    else if (Lists(list, AdMediation::MAX) && Lists(list, AdMediation::ADMOB))
        derived = static_cast<AdMediation>(6);
    else if (Lists(list, AdMediation::ADMOB))
        derived = AdMediation::ADMOB;
    // NONE doubles as "not derived yet", so it is not stored and the list is examined again on the
    // next call.
    if (derived != AdMediation::NONE) _flagsNetWork = derived;
    return derived;
}

void AdsSettings::SetflagsNetWork(AdMediation value) {
    if (value == _flagsNetWork) return;
    _flagsNetWork = value;
    const auto shared = Instance();
    AdsSettings& target = shared ? *shared : *this;
    // The pair values are sums of the single ones: 5 is 1 (IRON) plus 4 (ADMOB), and 6 is 2 (MAX)
    // plus 4.
    switch (static_cast<int>(value)) {
        case 0: target.adsNetWork.clear(); break;
        case 1:
            target.adsNetWork = {AdMediation::IRON};
            target.showIRON = true;
            engine::Log::Info("Use Mediation: IRON");
            break;
        case 2:
            target.adsNetWork = {AdMediation::MAX};
            engine::Log::Info("Use Mediation: MAX");
            break;
        case 4:
            target.adsNetWork = {AdMediation::ADMOB};
            engine::Log::Info("Use Mediation: ADMOB");
            break;
        case 5:
            target.adsNetWork = {AdMediation::IRON, AdMediation::ADMOB};
            target.showIRON = true;
            engine::Log::Info("Use Mediation: IRON + ADMOB");
            break;
        case 6:
            target.adsNetWork = {AdMediation::MAX, AdMediation::ADMOB};
            engine::Log::Info("Use Mediation: MAX + ADMOB");
            break;
        default:
            // An unsupported value such as 3 resets the flag as well as the list, so a later read
            // does not return it.
            _flagsNetWork = AdMediation::NONE;
            target.adsNetWork.clear();
            engine::Log::Error("NOT SUPPORT");
            break;
    }
}

// Every platform other than IPhonePlayer gets the Android record. The reference stays valid only
// as long as this settings object.
const AdUnitId& AdsSettings::AdmobIds() const { return OnApple() ? ADMOB_iOS : ADMOB_Android; }

const AdUnitIdBase& AdsSettings::MaxIds() const { return OnApple() ? MAX_iOS : MAX_Android; }

}  // namespace Base::Ads
