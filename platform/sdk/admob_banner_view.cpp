#include "platform/sdk/admob_banner_view.h"

#include <algorithm>
#include <cmath>

#include "platform/sdk/admob_network.h"

namespace engine::sdk::admob {

namespace {

// Adaptive sizes are resolved against the device: full width is the safe width, and the anchored
// adaptive height grows with the width between the network's 50 and 90 dp.
AdSize Resolve(AdSize size, const ScreenProfile& screen) {
    if (size.width == AdSize::FullWidth) size.width = screen.safe_width_dp;
    if (size.adaptive) size.height = std::clamp(static_cast<int>(std::lround(size.width * 50.0 / 320.0)), 50, 90);
    return size;
}

}  // namespace

BannerView::BannerView(std::string unit_id, AdSize size, AdPosition position, int x, int y)
    : unit_id_(std::move(unit_id)),
      size_(Resolve(size, Network::Get().profile()->screen)),
      scale_(Network::Get().profile()->screen.scale),
      position_(position),
      x_(x),
      y_(y) {}

std::shared_ptr<BannerView> BannerView::Create(std::string unit_id, AdSize size, AdPosition position) {
    auto view = std::make_shared<BannerView>(std::move(unit_id), size, position, 0, 0);
    view->RecordPosition("BannerView.Create");
    return view;
}

std::shared_ptr<BannerView> BannerView::Create(std::string unit_id, AdSize size, int x, int y) {
    auto view = std::make_shared<BannerView>(std::move(unit_id), size, AdPosition::Custom, x, y);
    view->RecordPosition("BannerView.Create");
    return view;
}

void BannerView::RecordPosition(const char* call) {
    Recorder::Json fields = {{"unit", unit_id_}, {"width", size_.width}, {"height", size_.height}};
    {
        std::lock_guard lock(mutex_);
        fields["position"] = AdPositionName(position_);
        if (position_ == AdPosition::Custom) {
            fields["x"] = x_;
            fields["y"] = y_;
        }
    }
    Network::Get().Record(call, std::move(fields));
}

void BannerView::LoadAd(const AdRequest& request) {
    Network& network = Network::Get();
    network.Record("BannerView.LoadAd", {{"unit", unit_id_}, {"extras", ExtrasJson(request)}});
    unsigned generation;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        generation = ++load_generation_;
    }
    const auto profile = network.profile();
    const AdUnitProfile& unit = profile->ads.Unit(unit_id_, AdFormatName(AdFormat::Banner));
    const std::optional<LoadAdError> error = network.DecideLoad(unit_id_, unit);
    const ResponseInfo response = error ? ResponseInfo{} : network.NextResponse();
    // A newer load replaces an answer still on its way.
    auto current = [generation](BannerView& view) {
        std::lock_guard lock(view.mutex_);
        return !view.destroyed_ && view.load_generation_ == generation;
    };
    if (error) {
        network.Raise<BannerView>(
            unit.load_latency, weak_from_this(),
            [current](BannerView& view) {
                if (!current(view)) return false;
                std::lock_guard lock(view.mutex_);
                view.loaded_ = false;
                return true;
            },
            [error = *error](BannerView& view) {
                Network::Get().Record("BannerView.LoadFailed", {{"unit", view.unit_id_},
                                                                 {"code", error.GetCode()},
                                                                 {"message", error.GetMessage()}});
                view.OnBannerAdLoadFailed.Invoke(error);
            });
        return;
    }
    network.Raise<BannerView>(
        unit.load_latency, weak_from_this(),
        [current, response](BannerView& view) {
            if (!current(view)) return false;
            {
                std::lock_guard lock(view.mutex_);
                view.loaded_ = true;
                view.impression_pending_or_counted_ = false;
                view.response_ = response;
            }
            view.CountImpressionIfShown();
            return true;
        },
        [](BannerView& view) {
            Network::Get().Record("BannerView.Loaded", {{"unit", view.unit_id_}});
            view.OnBannerAdLoaded.Invoke();
        });
}

void BannerView::CountImpressionIfShown() {
    unsigned generation;
    {
        std::lock_guard lock(mutex_);
        if (!loaded_ || !visible_ || destroyed_ || impression_pending_or_counted_) return;
        impression_pending_or_counted_ = true;
        generation = load_generation_;
    }
    Network& network = Network::Get();
    const auto profile = network.profile();
    const std::optional<AdValue> paid = profile->ads.Unit(unit_id_, AdFormatName(AdFormat::Banner)).paid;
    if (!paid) return;
    network.Raise<BannerView>(
        0, weak_from_this(),
        [generation](BannerView& view) {
            std::lock_guard lock(view.mutex_);
            return !view.destroyed_ && view.load_generation_ == generation;
        },
        [value = *paid](BannerView& view) {
            Network::Get().Record("BannerView.Paid", {{"unit", view.unit_id_},
                                                      {"micros", value.value},
                                                      {"currency", value.currency_code}});
            view.OnAdPaid.Invoke(value);
        });
}

void BannerView::Show() {
    Network::Get().Record("BannerView.Show", {{"unit", unit_id_}});
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        visible_ = true;
    }
    CountImpressionIfShown();
}

void BannerView::Hide() {
    Network::Get().Record("BannerView.Hide", {{"unit", unit_id_}});
    std::lock_guard lock(mutex_);
    visible_ = false;
}

void BannerView::Destroy() {
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        destroyed_ = true;
        visible_ = false;
        loaded_ = false;
    }
    Network::Get().Record("BannerView.Destroy", {{"unit", unit_id_}});
}

void BannerView::SetPosition(AdPosition position) {
    {
        std::lock_guard lock(mutex_);
        position_ = position;
    }
    RecordPosition("BannerView.SetPosition");
}

void BannerView::SetPosition(int x, int y) {
    {
        std::lock_guard lock(mutex_);
        position_ = AdPosition::Custom;
        x_ = x;
        y_ = y;
    }
    RecordPosition("BannerView.SetPosition");
}

float BannerView::GetWidthInPixels() const { return static_cast<float>(size_.width) * scale_; }
float BannerView::GetHeightInPixels() const { return static_cast<float>(size_.height) * scale_; }

ResponseInfo BannerView::GetResponseInfo() const {
    std::lock_guard lock(mutex_);
    return response_;
}

AdPosition BannerView::position() const {
    std::lock_guard lock(mutex_);
    return position_;
}

int BannerView::x() const {
    std::lock_guard lock(mutex_);
    return x_;
}

int BannerView::y() const {
    std::lock_guard lock(mutex_);
    return y_;
}

bool BannerView::isVisible() const {
    std::lock_guard lock(mutex_);
    return visible_;
}

bool BannerView::isLoaded() const {
    std::lock_guard lock(mutex_);
    return loaded_;
}

bool BannerView::isDestroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

}  // namespace engine::sdk::admob
