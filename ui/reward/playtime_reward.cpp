/*
 * Runs the reward clock: Awake sums the ladder, lists every row as unclaimed and starts ICount,
 * which adds frame time, refreshes the countdown and moves currentRewardIndex on. Rows below that
 * index are reached; whether they are claimed is tracked separately in Claimed.
 */
#include "ui/reward/playtime_reward.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/time.h"
#include "platform/core/text.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/root/gui_manager.h"

namespace Q = QuavGame::Ultilities;

void PlaytimeReward::Awake() {
    Singleton<PlaytimeReward>::Awake();
    totalTimePlay = 0;
    for (const Reward& row : rewards) totalTimePlay += row.timeReward;
    Claimed.resize(rewards.size());
    std::iota(Claimed.begin(), Claimed.end(), 0);
    StartCoroutine(ICount());
}

// The list holds unclaimed rows, so absence means claimed; a number outside the ladder reads as
// claimed too.
bool PlaytimeReward::CheckClaimed(int number) const {
    return std::find(Claimed.begin(), Claimed.end(), number) == Claimed.end();
}

void PlaytimeReward::MarkClaimed(int number) { std::erase(Claimed, number); }

std::string PlaytimeReward::CountdownText(float remainingSeconds) {
    // Clamped because the time left is already negative in the frame that passes a reward; the
    // text then shows 0m 0s.
    const long whole = std::max(0L, static_cast<long>(std::trunc(remainingSeconds)));
    return "NEXT REWARD AFTER : " + engine::text::Int(whole / 60) + "m " + engine::text::Int(whole % 60) + "s";
}

engine::Routine PlaytimeReward::ICount() {
    const int rows = static_cast<int>(rewards.size());
    while (currentTimePlay < totalTimePlay && currentRewardIndex < rows) {
        currentTimePlay += engine::Time::smoothDeltaTime();
        const Reward& next = rewards[static_cast<size_t>(currentRewardIndex)];
        Q::GUIManager* root = Q::UIRoot();
        Q::CanvasMultiScene* shared = root ? root->canvasMultiScene.get() : nullptr;
        if (shared) shared->UpdateRewardText(CountdownText(next.timeReward - currentTimePlay));
        if (currentTimePlay > next.timeReward) {
            // Raised before the event, since listeners such as PlaytimeRewardItem::CheckReward
            // compare their row with this index.
            ++currentRewardIndex;
            onChangeReward();
            if (shared) shared->ShowPlaytimeRewardPop(true);
        }
        co_await engine::NextFrame{};
    }
}
