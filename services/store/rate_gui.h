#pragma once
// The actions of the rating panel on the shared canvas: the rate button asks the store for its
// review prompt, falling back to the app's store page, restarts the ad pacing and hides the panel
// at once; the close button only hides it. Each press of rate starts one review request, on the
// engine's own runner, so hiding the panel does not cut it short.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"

namespace Base {

class RateGUI : public engine::Behaviour {
public:
    static constexpr std::string_view kStoreAddress = "https://play.google.com";

    // The application's package identifier.
    static std::string androidAppId();

    void SubmitRate();
    void CloseRateButton();
    // Runs the store's review flow; onDone hears whether it succeeded.
    static engine::Routine RequestReview(std::function<void(bool)> onDone);

private:
    void HideRatePanel();
};

}  // namespace Base
