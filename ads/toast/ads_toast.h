#pragma once
// The one overlay of the ads layer: a panel with a status text, an optional loading image and a
// progress bar. It shows short notices after ad events, the loading screen around app-open ads and
// the progress of the start-up splash (with its custom title mode). Every call without an overlay is
// ignored.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/size_fitters.h"
#include "platform/ui/slider.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace Base::Ads {

class AdsToast : public engine::Behaviour {
public:
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::AspectRatioFitter> aspectRatioFitter;
    std::vector<std::string> loadingSpriteInReoucesFolder;
    int loadingSpriteIndex = 0;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Text> messageCustom;
    engine::Ref<engine::Text> messageCustom2;
    bool isToUpperCase = false;
    std::vector<std::string> messages;
    int messageIndex = 0;
    inline static const std::string messageDefault = "We apologize for any inconvenience the advertisement may cause!";
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> loadingObject;
    engine::Ref<engine::Slider> loadingSlider;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> titleCustom;
    engine::Ref<engine::GameObject> checkButton;

    inline static engine::Ref<AdsToast> instance;

    static void ShowNotice(std::string text, float durationAutoHide);
    static void ShowLoading(std::string text, float durationAutoHide);
    static void HideLoading();
    static void SetUpdate(std::string text, float process, float durationTime, bool showLoadingImage);
    static void SetUpdateCustom(std::string text, std::string text2, float process, float durationTime,
                                bool showLoadingImage);
    static void ShowUpdateOff(std::string text);
    static void ShowButton();

    void DOShow(std::string text, float durationAutoHide, bool showLoadingImage);
    void Hide(float durationTime);

    void Awake() override;
    void OnDestroy() override;

private:
    std::string Cased(std::string text) const;
    void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    void SetLoadingImage(bool show);
    // The progress bar's move to `to`, replacing a running one; none without a bar.
    std::optional<engine::Tween> MoveBar(float to, float duration, bool realTime);
    void ResetOverlay();
    bool CustomTitleActive() const;
};

}  // namespace Base::Ads
