#pragma once
// What the session log shows of the in-game HUD: its texts and panels as a player notices them, each
// line written when what it shows changes (stunts with their money, the nitro count, the distance in
// whole kilometres, the damage warnings, the level's end), never a line per frame; each stunt as it
// is shown; the reward panel's lines and the money it pays.
#include <array>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "ui/canvas/canvas_game.h"

namespace app {

class SessionHud : public engine::Behaviour {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // A popup group of the HUD, by its object's name: the objects of that name below the canvas.
    struct Panel {
        const char* name;
        std::vector<engine::Ref<engine::GameObject>> objects;
        bool up = false;
    };
    enum PanelIndex { kFixVehicle, kWarningOneTire, kFinishLevel, kFailedLevel };

    // True when the text differs from the last one seen, which it then becomes.
    static bool Changed(std::string& seen, const std::string& now);
    // Finds the panels below the canvas once, and again when one of them has gone (a rebuilt canvas).
    void FindPanels();
    // True when the panel has just come on screen.
    static bool CameUp(Panel& panel);
    // The reward panel's lines as they come in and the money it pays when it closes.
    void RewardLines(QuavGame::Ultilities::CanvasGame& hud);

    engine::Ref<QuavGame::Ultilities::CanvasGame> hud_;
    std::string nitro_;
    long long wholeKm_ = -1;
    std::array<Panel, 4> panels_{{{"FixVehicle", {}}, {"WarningOneTire", {}}, {"FinishLevel", {}}, {"FailedLevel", {}}}};
    bool panelsFound_ = false;
    size_t linesSeen_ = 0;
    bool rewardOpen_ = false;
};

}  // namespace app
