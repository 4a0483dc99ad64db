#pragma once
// A 2D image in memory: name, size and RGBA pixels. Headless, so pixels are kept for tests and for the
// code that scales images (ad creatives drawn into the UI).
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/color32.h"

namespace engine {

class Texture2D {
public:
    // Width and height below one pixel are raised to one; every pixel starts transparent black.
    Texture2D(int width, int height, std::string name = "");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixel (x, y) counted from the bottom-left corner; coordinates outside are clamped to the edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Throws std::invalid_argument unless there is exactly one colour per pixel.
    void SetPixels(std::vector<Color32> pixels);
    void Fill(Color color);

    // Bilinear sample at (u, v) in [0, 1] (clamped), pixel centres at (i + 0.5) / size.
    Color GetPixelBilinear(float u, float v) const;
    // A new texture of the given size, every pixel sampled bilinearly from this one.
    std::shared_ptr<Texture2D> ResizedBilinear(int width, int height) const;

private:
    size_t Index(int x, int y) const;

    std::string name_;
    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

}  // namespace engine
