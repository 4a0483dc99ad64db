/*
 * Chooses a render-quality tier and pushes its row of settings into the render pipeline, the bloom
 * effects and the frame-rate target. Awake runs CheckQuality, which takes the tier from the CPU
 * clock or from the stored index and hands it to SetGameQuality. That method is the one place that
 * both saves and applies a tier.
 */
#include "ui/quality/quality_manager.h"

#include <string>

#include "foundation/core/enum_names.h"
#include "foundation/settings/game_datas.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/render/device_info.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/screen.h"

namespace QuavGame::Ultilities {

namespace {

// Null when there is no profile or the profile has no such effect, so callers must test the
// result.
template <class T>
T* Override(const std::shared_ptr<engine::VolumeProfile>& profile) {
    return profile ? profile->TryGet<T>() : nullptr;
}

// The range matches the four GameQuality values and guards the lookup in tiers.
bool IsTier(int value) { return value >= 0 && value <= 3; }

void LogDeviceReport() {
    using engine::SystemInfo;
    const auto line = [](std::string_view label, const std::string& value) {
        engine::Log::Info("+ " + std::string(label) + " : " + value);
    };
    line("Device Name", SystemInfo::deviceName());
    line("Device Model", SystemInfo::deviceModel());
    line("Device Type", std::string(engine::DeviceTypeName(SystemInfo::deviceType())));
    line("Progessor Count", std::to_string(SystemInfo::processorCount()));
    line("Progessor Type", SystemInfo::processorType());
    line("Progessor Frequency", std::to_string(SystemInfo::processorFrequency()));
    line("Graphics Name", SystemInfo::graphicsDeviceName());
    line("Graphics Type", SystemInfo::graphicsDeviceType());
    line("Shader Level", std::to_string(SystemInfo::graphicsShaderLevel()));
    const engine::Resolution native = engine::Screen::currentResolution();
    line("Native Screen Resolution", std::to_string(native.width) + " x " + std::to_string(native.height));
}

}  // namespace

engine::ChromaticAberration* QualityManager::NitroVolume() const { return Override<engine::ChromaticAberration>(volumeGame); }
engine::Bloom* QualityManager::BloomVolumeGame() const { return Override<engine::Bloom>(volumeGame); }
engine::Bloom* QualityManager::BloomVolumeHome() const { return Override<engine::Bloom>(volumeHome); }

void QualityManager::Awake() {
    Singleton::Awake();
    CheckQuality();
}

// The choice is recorded in gameQuality and in the stored settings before the tier test, so both
// always agree with the last call.
void QualityManager::SetGameQuality(GameQuality quality) {
    const std::shared_ptr<engine::RenderPipelineAsset> pipeline = engine::GraphicsSettings::currentRenderPipeline();
    gameQuality = quality;
    GameDatas::SetQualitySettingIndex(static_cast<int>(quality));
    if (!IsTier(static_cast<int>(quality))) return;
    const QualityTier& tier = tiers[quality];
    pipeline->supportsHDR = tier.hdr;
    // Bloom is switched together with HDR in both scenes' profiles; a missing profile or effect is
    // skipped.
    for (engine::Bloom* bloom : {BloomVolumeGame(), BloomVolumeHome()})
        if (bloom) bloom->active = tier.hdr;
    pipeline->SetRenderScale(tier.renderScale);
    pipeline->SetShadowDistance(tier.shadowDistance);
    engine::Application::SetTargetFrameRate(tier.targetFrameRate);
}

void QualityManager::CheckQuality() {
    LogDeviceReport();
    // Only the exact text "false" selects the first-run path. Setting it to "true" afterwards
    // keeps later runs from replacing the player's choice. A stored index outside 0 to 3 applies
    // nothing and leaves gameQuality as it was.
    if (GameDatas::QualityCheckFirstTime() == "false") {
        // The limit itself counts as slow: 2350 MHz gives Low, 2351 gives Medium.
        const bool lowEnd = engine::SystemInfo::processorFrequency() <= kLowEndMaxMhz;
        SetGameQuality(lowEnd ? GameQuality::Low : GameQuality::Medium);
        GameDatas::SetQualityCheckFirstTime("true");
    } else if (const int stored = GameDatas::QualitySettingIndex(); IsTier(stored)) {
        SetGameQuality(static_cast<GameQuality>(stored));
    }
    engine::Log::Info("GameQuality => " + Base::EnumName(gameQuality));
}

}  // namespace QuavGame::Ultilities
