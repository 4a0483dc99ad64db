/*
 * Sets the arrows on each enable from the item count of the home canvas's current upgrade panel.
 */
#include "ui/buttons/event_arrow_button.h"

#include "ui/garage/canvas_home.h"

namespace QuavGame::Ultilities {

void EventArrowButton::OnEnable() {
    if (CanvasHome* home = HomeCanvas()) home->ArrowEnableCheck(home->TotalItems(home->currentUpgradePanel));
}

}  // namespace QuavGame::Ultilities
