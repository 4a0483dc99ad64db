#pragma once
// Lays out and rasterises text with FreeType in the game's font (DejaVu Sans from Debian's fonts):
// UTF-8 text, broken at line breaks and wrapped at spaces to the box's width, each line centred in
// the box and the block centred vertically. The result is white with the glyphs' coverage as alpha,
// so a draw tints it with the text's colour.
#include <memory>
#include <string>

#include "platform/base/result.h"
#include "platform/render/texture.h"

namespace engine {

inline constexpr const char* kUiFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A texture of the box's size (at least one pixel) with the text at `pixelSize` pixels; text that does
// not fit is cut at the box's edges. Fails when the font cannot be loaded.
Result<std::shared_ptr<Texture2D>> RasterizeText(const std::string& utf8, float pixelSize, int boxWidth, int boxHeight);

}  // namespace engine
