#pragma once
// A tab of advanced customisation: pressing it opens its kind's list through the flow's commands.
#include "foundation/vehicles/unlock_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

namespace QuavGame::Ultilities {

class TitleItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> backGroundImage;
    UPGRADETYPE upgradeType = UPGRADETYPE::Color;

    void OnPressed();
    void OnSelected();
    void OnDeSelected();

protected:
    void OnDisable() override { OnDeSelected(); }
};

}  // namespace QuavGame::Ultilities
