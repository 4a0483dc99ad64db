#pragma once
// Applies one of the four render-quality tiers. On the first run the tier comes from the CPU's clock
// (a slow device starts on Low, any other on Medium); afterwards the stored choice is applied, at the
// manager's creation, so the game starts on the player's tier.
#include <memory>
#include <string_view>

#include "foundation/core/singleton.h"
#include "gameplay/links/quality_manager_link.h"
#include "platform/render/post_processing.h"
#include "ui/quality/game_quality.h"
#include "ui/quality/quality_tiers.h"

namespace QuavGame::Ultilities {

class QualityManager : public Singleton<QualityManager>, public IQualityManager {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.QualityManager";
    // Devices clocked at most this fast (MHz) start on Low.
    static constexpr int kLowEndMaxMhz = 2350;

    GameQuality gameQuality = GameQuality::Low;
    // The post-processing profiles of the home and the game scene.
    std::shared_ptr<engine::VolumeProfile> volumeHome;
    std::shared_ptr<engine::VolumeProfile> volumeGame;
    QualityTiers tiers;

    engine::ChromaticAberration* NitroVolume() const override;
    engine::Bloom* BloomVolumeGame() const;
    engine::Bloom* BloomVolumeHome() const;

    // Stores the tier and applies its row; a value outside the four tiers is stored only.
    void SetGameQuality(GameQuality quality);
    // Logs the device report, then picks the tier (first run) or re-applies the stored one.
    void CheckQuality();

    void Awake() override;
};

}  // namespace QuavGame::Ultilities
