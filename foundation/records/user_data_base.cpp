#include "foundation/records/user_data_base.h"

#include <array>

#include "foundation/links/analytics_front_link.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Base {

void UserDataBase::ReportUserProperty(std::string_view title, const std::string& value) {
    try {
        if (IFirebaseManager* front = AnalyticsFront()) front->SetUserProperty(engine::text::ToLowerInvariant(title), value);
    } catch (const std::exception& error) {
        engine::Log::Exception(error.what());
    }
}

template <class T>
bool UserDataBase::SetCounter(T& stored, T value, std::string_view title) {
    if (value <= 0 || value == stored) return false;
    stored = value;
    SetUserProperty(title, value);
    return true;
}

namespace {
// Stores and reports a flag or version when it changes; returns whether it changed.
template <class T>
bool StoreWhenDifferent(T& stored, T value, std::string_view title) {
    if (value == stored) return false;
    stored = value;
    UserDataBase::SetUserProperty(title, value);
    return true;
}
}  // namespace

void UserDataBase::SetisNew(bool value) { StoreWhenDifferent(_isNew, value, "is_new"); }

void UserDataBase::SetisRemovedAds(bool value) {
    if (StoreWhenDifferent(_isRemovedAds, value, "is_removed_ads")) OnRemovedAdsChanged.Invoke(value);
}

void UserDataBase::SetisVIP(bool value) {
    if (StoreWhenDifferent(_isVIP, value, "is_VIP")) OnVIPChanged.Invoke(value);
}

void UserDataBase::SetCurrency(int& total, int& earn, int& spend, int value, std::string_view prefix,
                               engine::Event<int, int>& changed) {
    if (value == total) return;
    const std::string name(prefix);
    int change;
    if (value < total) {
        change = total - value;
        spend += change;
        SetUserProperty(name + "_spend", spend);
    } else {
        change = value - total;
        earn += change;
        SetUserProperty(name + "_earn", earn);
    }
    total = value;
    SetUserProperty(name, value);
    changed.Invoke(change, value);
}

void UserDataBase::SettotalSoftCurrency(int value) {
    SetCurrency(_totalSoftCurrency, _totalSoftEarn, _totalSoftSpend, value, "soft_currency", OnSoftCurrencyChanged);
}

void UserDataBase::SettotalHardCurrency(int value) {
    SetCurrency(_totalHardCurrency, _totalHardEarn, _totalHardSpend, value, "hard_currency", OnHardCurrencyChanged);
}

void UserDataBase::SetversionInstall(int value) { StoreWhenDifferent(_versionInstall, value, "version_install"); }

void UserDataBase::SetversionCurrent(int value) { StoreWhenDifferent(_versionCurrent, value, "version_current"); }

void UserDataBase::Setsession(int value) { SetCounter(_session, value, "session"); }

void UserDataBase::SettotalPlay(int64_t value) { SetCounter(_totalPlay, value, "total_play"); }

void UserDataBase::SettotalTimePlay(int64_t value) { SetCounter(_totalTimePlay, value, "total_timePlay"); }

void UserDataBase::SetadInterstitial(int64_t value) {
    if (SetCounter(_adInterstitial, value, "ad_interstitial")) SetUserProperty("ad_total", adTotal());
}

void UserDataBase::SetadRewarded(int64_t value) {
    if (SetCounter(_adRewarded, value, "ad_rewarded")) SetUserProperty("ad_total", adTotal());
}

void UserDataBase::SetadBanner(int64_t value) { SetCounter(_adBanner, value, "ad_banner"); }

std::string UserDataBase::abTesting() {
    if (_abTesting.empty()) {
        static constexpr std::array<const char*, 3> kGroups{"A", "B", "C"};
        _abTesting = kGroups[static_cast<size_t>(engine::Random::Global().Range(0, 3))];
        SetUserProperty("ab_testing", _abTesting);
    }
    return _abTesting;
}

void UserDataBase::SetabTesting(std::string value) {
    if (value.empty() || !_abTesting.empty()) return;
    _abTesting = std::move(value);
    SetUserProperty("ab_testing", _abTesting);
}

}  // namespace Base
