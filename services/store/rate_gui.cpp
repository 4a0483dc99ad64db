/*
 * Handles the rating panel's two buttons. Rating queues the store's review flow and returns
 * without waiting for it, so the panel is gone before the flow has an answer; if the flow fails,
 * the store page opens instead.
 */
#include "services/store/rate_gui.h"

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/text.h"
#include "platform/sdk/store.h"
#include "services/links/ads_links.h"
#include "ui/canvas/canvas_multi_scene.h"

namespace Base {

namespace store = engine::sdk::store;

std::string RateGUI::androidAppId() { return engine::Application::identifier(); }

void RateGUI::SubmitRate() {
    engine::MainThreadQueue::PostRoutine([] {
        return RequestReview([](bool reviewed) {
            if (!reviewed) store::OpenURL(std::string(kStoreAddress) + "/store/apps/details?id=" + androidAppId());
        });
    });
    if (IAdsManager* ads = AdsManagerLink::Get()) ads->RestartAdPacing();
    HideRatePanel();
}

void RateGUI::CloseRateButton() { HideRatePanel(); }

void RateGUI::HideRatePanel() {
    // The true also finds a canvas on an inactive parent. Without a canvas nothing happens.
    if (auto* canvas = gameObject().GetComponentInParent<QuavGame::Ultilities::CanvasMultiScene>(true))
        canvas->ShowRatePanel(false);
}

engine::Routine RateGUI::RequestReview(std::function<void(bool)> onDone) {
    co_await engine::NextFrame{};
    // Lives in the routine's frame, so it outlasts both waits below.
    store::ReviewManager reviews;
    std::shared_ptr<store::ReviewInfoOperation> request = reviews.RequestReviewFlow();
    co_await std::static_pointer_cast<engine::AsyncOperation>(request);
    // No launch is possible without the review info, so onDone hears false and the store page
    // takes over.
    if (request->Error() != store::ReviewErrorCode::NoError) {
        engine::Log::Error("Handle error when loading review prompt");
        onDone(false);
        co_return;
    }
    std::shared_ptr<store::ReviewLaunchOperation> launch = reviews.LaunchReviewFlow(request->GetResult());
    co_await std::static_pointer_cast<engine::AsyncOperation>(launch);
    // Success means that the flow ran to its end; the store doesn't tell whether the player left a
    // rating.
    onDone(launch->IsSuccessful());
    engine::Log::Info("LaunchReviewFlow: " + engine::text::Bool(launch->IsSuccessful()) + " " +
                      engine::text::Bool(launch->isDone()) + " " +
                      std::string(store::ReviewErrorCodeName(request->Error())));
}

}  // namespace Base
