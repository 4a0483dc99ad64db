#pragma once
// The user interface's process-wide state, put back by TestWorld around every test of a program that
// links the ui layer: the panel kit's manager, root and registries, and the screen state.
#include "tests/support/foundation_state.h"
#include "tests/support/test_world.h"
#include "ui/panels/ui_anim_manager.h"
#include "ui/quality/screen_utils.h"

namespace testing_support {

inline const ResetBetweenTests kUiState{[] {
    UIAnimManager::instance.reset();
    UIAnimManager::RootTransform.reset();
    UIAnimManager::RootRectTransform.reset();
    UIAnimManager::ScreenList.clear();
    UIAnimManager::PopupList.clear();
    UIAnimManager::startAnchoredPosition2D = {0, 0};
    ScreenUtils::currentOrientation = ScreenUtils::Orientation::Portrait;
    ScreenUtils::uiScreenRect = {};
}};

}  // namespace testing_support
