#pragma once
// A picture the ad network hands over with a native ad (icon, AdChoices logo, main images):
// RGBA pixels, row by row from the top, with a name the game may set.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/color32.h"

namespace engine::sdk::admob {

class Texture {
public:
    Texture(int width, int height, Color32 fill)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<Color32>& pixels() const { return pixels_; }

    // Replaces the picture (a resize writes its result back here).
    void SetPixels(int width, int height, std::vector<Color32> pixels) {
        if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
            throw std::invalid_argument("Texture::SetPixels: " + std::to_string(pixels.size()) +
                                        " pixels do not make " + std::to_string(width) + " x " +
                                        std::to_string(height));
        width_ = width;
        height_ = height;
        pixels_ = std::move(pixels);
    }

private:
    int width_;
    int height_;
    std::string name_;
    std::vector<Color32> pixels_;
};

}  // namespace engine::sdk::admob
