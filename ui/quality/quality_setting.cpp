/*
 * Keeps the picker's check marks in line with the stored tier and passes a new choice to the
 * QualityManager, which saves and applies it.
 */
#include "ui/quality/quality_setting.h"

#include "foundation/settings/game_datas.h"
#include "platform/core/game_object.h"
#include "ui/quality/quality_manager.h"

namespace QuavGame::Ultilities {

void QualitySetting::Awake() { QualityManager::Instance()->CheckQuality(); }

void QualitySetting::OnEnable() { ShowVisual(GameDatas::QualitySettingIndex()); }

// An index that matches no button clears every mark. Buttons without children are passed over.
void QualitySetting::ShowVisual(int index) {
    engine::Transform* items = qualityItems.get();
    if (!items) return;
    const auto& buttons = items->children();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (!buttons[i]->children().empty())
            buttons[i]->children().front()->gameObject().SetActive(static_cast<int>(i) == index);
}

void QualitySetting::SetQuality(int index) {
    // Compared with the stored tier, so it must run before SetGameQuality overwrites that.
    if (index == GameDatas::QualitySettingIndex()) return;
    ShowVisual(index);
    if (index >= 0 && index <= 3) QualityManager::Instance()->SetGameQuality(static_cast<GameQuality>(index));
}

}  // namespace QuavGame::Ultilities
