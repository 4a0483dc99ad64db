/*
 * Switches between customisation lists by tab, with the canvas's lastTitleItem as the one record
 * of which tab is open.
 */
#include "ui/garage/title_item.h"

#include "foundation/core/ultilities.h"
#include "ui/garage/canvas_home.h"
#include "ui/home/home_commands.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

void TitleItem::OnPressed() {
    CanvasHome* canvas = Ultilities::GetTopmostParentComponent<CanvasHome>(transform());
    if (!canvas || canvas->lastTitleItem.get() == this) return;
    if (TitleItem* previous = canvas->lastTitleItem.get()) previous->OnDeSelected();
    HomeCommands::ShowCustomize(upgradeType);
    // This must follow ShowCustomize, which reads lastTitleItem to find the list to close and
    // returns early if it already has the requested kind.
    canvas->lastTitleItem = this;
    OnSelected();
}

void TitleItem::OnSelected() {
    if (backGroundImage) backGroundImage->SetSprite((UIRoot() ? UIRoot()->selectedSpriteTile : nullptr));
}

void TitleItem::OnDeSelected() {
    if (backGroundImage) backGroundImage->SetSprite((UIRoot() ? UIRoot()->unselectedSpriteTitle : nullptr));
}

}  // namespace QuavGame::Ultilities
