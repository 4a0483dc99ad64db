#pragma once
// One challenge level: its prize, how it is won and, for hunting, the score and the time limit.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"

namespace QuavGame::Ultilities {

enum class REQUIRETYPE { TriggerHit = 0, TriggerHitCount = 1, Point = 2 };
enum class HITCOUNTTYPE { Ragdoll = 0, Container = 1 };

struct LevelRequire {
    int prizeMoney = 0;
    REQUIRETYPE finishType = REQUIRETYPE::TriggerHit;
    HITCOUNTTYPE hitCountType = HITCOUNTTYPE::Ragdoll;
    int hitCount = 0;
    // The level scene; empty for hunting, which stays in the free-roam scene.
    std::string sceneName;
    int point = 0;
    float time = 0;
};

}  // namespace QuavGame::Ultilities

template <>
struct Base::EnumTable<QuavGame::Ultilities::REQUIRETYPE> {
    using E = QuavGame::Ultilities::REQUIRETYPE;
    static constexpr std::array entries{std::pair{E::TriggerHit, std::string_view("TriggerHit")},
                                        std::pair{E::TriggerHitCount, std::string_view("TriggerHitCount")},
                                        std::pair{E::Point, std::string_view("Point")}};
};

template <>
struct Base::EnumTable<QuavGame::Ultilities::HITCOUNTTYPE> {
    using E = QuavGame::Ultilities::HITCOUNTTYPE;
    static constexpr std::array entries{std::pair{E::Ragdoll, std::string_view("Ragdoll")},
                                        std::pair{E::Container, std::string_view("Container")}};
};
