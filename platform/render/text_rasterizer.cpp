#include "platform/render/text_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// The library and the face, loaded once; a failure is kept and reported on every call.
struct Font {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string error;

    Font() {
        if (FT_Init_FreeType(&library) != 0) {
            error = "FreeType did not initialise";
            return;
        }
        if (FT_New_Face(library, kUiFontPath, 0, &face) != 0) error = std::string("Font not found: ") + kUiFontPath;
    }
    ~Font() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

std::vector<char32_t> DecodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');  // a stray or cut-off byte
            ++i;
            continue;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += static_cast<size_t>(length);
    }
    return out;
}

int Advance(FT_Face face, char32_t code) {
    if (FT_Load_Char(face, code, FT_LOAD_DEFAULT) != 0) return 0;
    return static_cast<int>(face->glyph->advance.x >> 6);
}

// Lines no wider than `width` where a space allows it; a word wider than the box stays whole.
std::vector<std::vector<char32_t>> Wrap(FT_Face face, const std::vector<char32_t>& text, int width) {
    std::vector<std::vector<char32_t>> lines(1);
    int lineWidth = 0;
    size_t lastSpace = std::string::npos;
    int widthAtSpace = 0;
    for (char32_t code : text) {
        auto& line = lines.back();
        if (code == U'\n') {
            lines.emplace_back();
            lineWidth = 0;
            lastSpace = std::string::npos;
            continue;
        }
        const int advance = Advance(face, code);
        if (code == U' ') {
            lastSpace = line.size();
            widthAtSpace = lineWidth;
        } else if (lineWidth + advance > width && lastSpace != std::string::npos) {
            std::vector<char32_t> rest(line.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line.end());
            line.resize(lastSpace);
            const int restWidth = lineWidth - widthAtSpace - Advance(face, U' ');
            lines.push_back(std::move(rest));
            lineWidth = restWidth;
            lastSpace = std::string::npos;
        }
        lines.back().push_back(code);
        lineWidth += advance;
    }
    return lines;
}

int LineWidth(FT_Face face, const std::vector<char32_t>& line) {
    int width = 0;
    for (char32_t code : line) width += Advance(face, code);
    return width;
}

}  // namespace

Result<std::shared_ptr<Texture2D>> RasterizeText(const std::string& utf8, float pixelSize, int boxWidth, int boxHeight) {
    static Font font;
    static std::mutex mutex;  // one face, one size at a time
    std::lock_guard lock(mutex);
    if (!font.error.empty()) return Result<std::shared_ptr<Texture2D>>::Fail(font.error);
    const int width = std::max(boxWidth, 1), height = std::max(boxHeight, 1);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(255, 255, 255, 0));
    FT_Face face = font.face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1.0f, std::round(pixelSize))));
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    const auto lines = Wrap(face, DecodeUtf8(utf8), width);
    // Rows counted from the top while laying out; the texture keeps its bottom row first.
    int top = (height - lineHeight * static_cast<int>(lines.size())) / 2;
    for (const auto& line : lines) {
        int pen = (width - LineWidth(face, line)) / 2;
        const int baseline = top + ascender;
        for (char32_t code : line) {
            if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot glyph = face->glyph;
            const FT_Bitmap& bitmap = glyph->bitmap;
            for (unsigned row = 0; row < bitmap.rows; ++row)
                for (unsigned column = 0; column < bitmap.width; ++column) {
                    const int x = pen + glyph->bitmap_left + static_cast<int>(column);
                    const int yFromTop = baseline - glyph->bitmap_top + static_cast<int>(row);
                    if (x < 0 || x >= width || yFromTop < 0 || yFromTop >= height) continue;
                    const uint8_t coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
                    auto& alpha = pixels[static_cast<size_t>(height - 1 - yFromTop) * static_cast<size_t>(width) +
                                         static_cast<size_t>(x)].a;
                    alpha = std::max(alpha, coverage);
                }
            pen += static_cast<int>(glyph->advance.x >> 6);
        }
        top += lineHeight;
    }
    auto texture = std::make_shared<Texture2D>(width, height, "Text");
    texture->SetPixels(std::move(pixels));
    return texture;
}

}  // namespace engine
