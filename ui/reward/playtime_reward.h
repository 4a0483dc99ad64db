#pragma once
// The play-time reward ladder: rewards that become claimable after fixed amounts of play (counted
// from the start, not from the previous reward). It counts the time, shows the countdown to the next
// reward on the canvas shared by all scenes and announces each reward reached. It sits on the UI
// root, so the count and the claims outlive the shared canvas, which is rebuilt at every scene load;
// nothing of it is stored.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/core/enum_names.h"
#include "foundation/core/singleton.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"

enum class REWARDTYPE { Money = 0, Diamond = 1, Vehicle = 2 };

template <>
struct Base::EnumTable<REWARDTYPE> {
    static constexpr std::array entries{std::pair{REWARDTYPE::Money, std::string_view("Money")},
                                        std::pair{REWARDTYPE::Diamond, std::string_view("Diamond")},
                                        std::pair{REWARDTYPE::Vehicle, std::string_view("Vehicle")}};
};

struct Reward {
    float timeReward = 0;
    REWARDTYPE rewardType = REWARDTYPE::Money;
    int money = 0;
    int diamond = 0;
    // A car's asset label.
    std::string vehicle;
};

class PlaytimeReward : public QuavGame::Ultilities::Singleton<PlaytimeReward> {
public:
    static constexpr std::string_view kFullTypeName = "PlaytimeReward";

    std::vector<Reward> rewards;
    float totalTimePlay = 0;
    float currentTimePlay = 0;
    int currentRewardIndex = 0;
    engine::Event<> onChangeReward;
    // The rows not claimed yet: every row of the ladder at first.
    std::vector<int> Claimed;

    bool CheckClaimed(int number) const;
    void MarkClaimed(int number);
    // "NEXT REWARD AFTER : 1m 15s" for 75.9 s; minutes count past the hour.
    static std::string CountdownText(float remainingSeconds);

protected:
    void Awake() override;

private:
    engine::Routine ICount();
};
