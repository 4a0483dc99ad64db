#pragma once
// The framework's player record: VIP and removed-ads flags, currency totals with their earned and
// spent sums, version and session counters, ad counters and ids. Every change of a counted value is
// reported as an analytics user property; VIP, removed-ads and currency changes raise static events.
#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "foundation/records/player_data_base.h"
#include "platform/core/event.h"
#include "platform/core/text.h"

namespace Base {

struct RecordMembers;

class UserDataBase : public PlayerDataBase {
public:
    inline static engine::Event<bool> OnVIPChanged;
    inline static engine::Event<bool> OnRemovedAdsChanged;
    // (size of the change, always positive; new value)
    inline static engine::Event<int, int> OnSoftCurrencyChanged;
    inline static engine::Event<int, int> OnHardCurrencyChanged;

    bool isNew() const { return _isNew; }
    void SetisNew(bool value);
    bool isRemovedAds() const { return _isRemovedAds; }
    void SetisRemovedAds(bool value);
    bool isVIP() const { return _isVIP; }
    void SetisVIP(bool value);

    int totalSoftCurrency() const { return _totalSoftCurrency; }
    void SettotalSoftCurrency(int value);
    int totalHardCurrency() const { return _totalHardCurrency; }
    void SettotalHardCurrency(int value);
    int totalSoftEarn() const { return _totalSoftEarn; }
    int totalSoftSpend() const { return _totalSoftSpend; }
    int totalHardEarn() const { return _totalHardEarn; }
    int totalHardSpend() const { return _totalHardSpend; }

    int versionInstall() const { return _versionInstall; }
    void SetversionInstall(int value);
    int versionCurrent() const { return _versionCurrent; }
    void SetversionCurrent(int value);

    // The counters ignore values of 0 or less and unchanged values.
    int session() const { return _session; }
    void Setsession(int value);
    int64_t totalPlay() const { return _totalPlay; }
    void SettotalPlay(int64_t value);
    int64_t totalTimePlay() const { return _totalTimePlay; }
    void SettotalTimePlay(int64_t value);
    int64_t adInterstitial() const { return _adInterstitial; }
    void SetadInterstitial(int64_t value);
    int64_t adRewarded() const { return _adRewarded; }
    void SetadRewarded(int64_t value);
    int64_t adBanner() const { return _adBanner; }
    void SetadBanner(int64_t value);
    int64_t adTotal() const { return _adInterstitial + _adRewarded; }

    // The A/B/C group: drawn, stored and reported on the first read of an empty group.
    std::string abTesting();
    // Ignores an empty value and any value once a group is set.
    void SetabTesting(std::string value);

    std::string user_id;
    std::string advertising_id;
    std::string appsflyer_id;
    std::string ironSource_id;

    // Reports one user property: the title in lower case and the value's text form. An error of the
    // analytics front is logged; the caller goes on.
    template <class T>
    static void SetUserProperty(std::string_view title, const T& value) {
        if constexpr (std::same_as<T, bool>) ReportUserProperty(title, engine::text::Bool(value));
        else if constexpr (std::integral<T>) ReportUserProperty(title, engine::text::Int(value));
        else ReportUserProperty(title, std::string(std::string_view(value)));
    }

private:
    friend struct RecordMembers;
    static void ReportUserProperty(std::string_view title, const std::string& value);
    // The counters' shared rule; returns whether the value was stored.
    template <class T>
    static bool SetCounter(T& stored, T value, std::string_view title);
    static void SetCurrency(int& total, int& earn, int& spend, int value, std::string_view prefix,
                            engine::Event<int, int>& changed);

    bool _isNew = false;
    bool _isRemovedAds = false;
    bool _isVIP = false;
    int _totalSoftCurrency = 0;
    int _totalHardCurrency = 0;
    int _totalSoftEarn = 0;
    int _totalSoftSpend = 0;
    int _totalHardEarn = 0;
    int _totalHardSpend = 0;
    int _versionInstall = 0;
    int _versionCurrent = 0;
    int _session = 0;
    int64_t _totalPlay = 0;
    int64_t _totalTimePlay = 0;
    int64_t _adInterstitial = 0;
    int64_t _adRewarded = 0;
    int64_t _adBanner = 0;
    std::string _abTesting;
};

}  // namespace Base
