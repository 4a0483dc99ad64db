#pragma once
// Spawns short-lived world effects (the money burst of a pickup, the confetti of a hit target).
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"
#include "foundation/core/singleton.h"
#include "platform/core/assets.h"
#include "platform/math/vector3.h"

enum class EFFECTTYPE { MoneyBlast = 0, ConffetiExplode = 1 };

class EffectManager : public QuavGame::Ultilities::Singleton<EffectManager> {
public:
    static constexpr std::string_view kFullTypeName = "EffectManager";
    static constexpr float kLifetime = 3;

    engine::Prefab moneyBlastEffect;
    engine::Prefab conffetiEffect;

    // A copy of the type's template at the position, removed 3 s later; nothing for another type.
    void SpawnEffect(EFFECTTYPE type, const engine::Vector3& position);
};

template <>
struct Base::EnumTable<EFFECTTYPE> {
    static constexpr std::array entries{std::pair{EFFECTTYPE::MoneyBlast, std::string_view("MoneyBlast")},
                                        std::pair{EFFECTTYPE::ConffetiExplode, std::string_view("ConffetiExplode")}};
};
