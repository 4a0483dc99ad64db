#pragma once
// A banner view: standard (320 x 50), anchored adaptive or medium rectangle (300 x 250), anchored at a
// screen position or placed at a custom position in density-independent pixels. It is visible from
// creation until hidden; a loaded, visible banner records an impression and raises its paid event
// once per load.
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/event.h"
#include "platform/sdk/admob_types.h"

namespace engine::sdk::admob {

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(std::string unit_id, AdSize size, AdPosition position);
    // Top-left corner at (x, y) density-independent pixels from the top-left of the screen.
    static std::shared_ptr<BannerView> Create(std::string unit_id, AdSize size, int x, int y);

    Event<> OnBannerAdLoaded;
    Event<const LoadAdError&> OnBannerAdLoadFailed;
    Event<const AdValue&> OnAdPaid;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Removes the view; it loads and raises nothing afterwards.
    void Destroy();
    void SetPosition(AdPosition position);
    void SetPosition(int x, int y);

    // The view's size on screen.
    float GetWidthInPixels() const;
    float GetHeightInPixels() const;
    // The size in density-independent pixels (adaptive sizes resolved).
    AdSize size() const { return size_; }

    const std::string& GetAdUnitID() const { return unit_id_; }
    ResponseInfo GetResponseInfo() const;
    AdPosition position() const;
    // The custom position in density-independent pixels (meaningful when position() is Custom).
    int x() const;
    int y() const;
    bool isVisible() const;
    bool isLoaded() const;
    bool isDestroyed() const;

    BannerView(std::string unit_id, AdSize size, AdPosition position, int x, int y);

private:
    void RecordPosition(const char* call);
    // Schedules the impression of the current load when the banner is loaded and visible.
    void CountImpressionIfShown();

    const std::string unit_id_;
    const AdSize size_;
    const float scale_;
    mutable std::mutex mutex_;
    AdPosition position_;
    int x_;
    int y_;
    bool visible_ = true;
    bool loaded_ = false;
    bool destroyed_ = false;
    bool impression_pending_or_counted_ = false;
    unsigned load_generation_ = 0;
    ResponseInfo response_;
};

}  // namespace engine::sdk::admob
