#pragma once
// Components that the timelines' activation tracks switch on and off: a HUD caption of the tutorial,
// the tire-smoke spin of an intro and the engine sound of the home scene's unlock.
#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/enum_names.h"
#include "platform/core/behaviour.h"

enum class TextType { Tutorial = 0, CollectMoney = 1, Three = 2, Two = 3, One = 4 };

template <>
struct Base::EnumTable<TextType> {
    using N = std::string_view;
    static constexpr std::array entries{std::pair{TextType::Tutorial, N("Tutorial")},
                                        std::pair{TextType::CollectMoney, N("CollectMoney")},
                                        std::pair{TextType::Three, N("Three")}, std::pair{TextType::Two, N("Two")},
                                        std::pair{TextType::One, N("One")}};
};

// Shows its caption on the game HUD while it is on.
class Tutorial : public engine::Behaviour {
public:
    TextType textType = TextType::Tutorial;

protected:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    // Nothing while there is no HUD (the scene going away).
    void Show(bool show) const;
};

namespace QuavGame::Ultilities {

// The fake spin with tire skid and smoke while it is on.
class EffectTimeLineActive : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The home scene's engine sound when it comes on.
class EffectTimeLineActive2 : public engine::Behaviour {
protected:
    void OnEnable() override;
};

}  // namespace QuavGame::Ultilities
