#pragma once
// What the session log shows of the in-game HUD: its texts and panels as a player notices them, each
// line written when what it shows changes (stunts with their money, the nitro count, the distance in
// whole kilometres, the damage warnings, the level's end), never a line per frame; each stunt as it
// is shown; the reward panel's lines and the money it pays.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "ui/canvas/canvas_game.h"

namespace app {

class SessionHud : public engine::Behaviour {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // True when the text differs from the last one seen, which it then becomes.
    static bool Changed(std::string& seen, const std::string& now);
    // True when the HUD's object at that path has just come on screen.
    bool CameUp(const std::string& name, bool& wasUp) const;
    // The reward panel's lines as they come in and the money it pays when it closes.
    void RewardLines(QuavGame::Ultilities::CanvasGame& hud);

    engine::Ref<QuavGame::Ultilities::CanvasGame> hud_;
    std::string nitro_;
    long long wholeKm_ = -1;
    bool fixUp_ = false, tireUp_ = false, finishUp_ = false, failedUp_ = false;
    size_t linesSeen_ = 0;
    bool rewardOpen_ = false;
};

}  // namespace app
