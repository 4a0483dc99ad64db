#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Texture2D::Texture2D(int width, int height, std::string name)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

size_t Texture2D::Index(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(pixels_[Index(x, y)]); }

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;  // writes outside the image are dropped
    pixels_[Index(x, y)] = ToColor32(color);
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size())
        throw std::invalid_argument("Texture2D::SetPixels needs " + std::to_string(pixels_.size()) + " pixels, got " +
                                    std::to_string(pixels.size()));
    pixels_ = std::move(pixels);
}

void Texture2D::Fill(Color color) { std::fill(pixels_.begin(), pixels_.end(), ToColor32(color)); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width_) - 0.5f;
    const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height_) - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

std::shared_ptr<Texture2D> Texture2D::ResizedBilinear(int width, int height) const {
    auto out = std::make_shared<Texture2D>(width, height, name_);
    for (int y = 0; y < out->height(); ++y)
        for (int x = 0; x < out->width(); ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(out->width());
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(out->height());
            out->SetPixel(x, y, GetPixelBilinear(u, v));
        }
    return out;
}

}  // namespace engine
