#include "platform/render/text_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine::test {
namespace {

// Covered pixels per row band (bottom half, top half) and per column band (left, middle, right).
// and the rows from the lowest covered one to the highest.
struct Coverage {
    int bottom = 0, top = 0, left = 0, middle = 0, right = 0;
    int lowest = 1 << 30, highest = -1;
    int rows() const { return highest < lowest ? 0 : highest - lowest + 1; }
};

Coverage Measure(const Texture2D& texture) {
    Coverage c;
    const int w = texture.width(), h = texture.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (texture.pixels()[static_cast<size_t>(y * w + x)].a < 128) continue;
            (y < h / 2 ? c.bottom : c.top)++;
            c.lowest = std::min(c.lowest, y);
            c.highest = std::max(c.highest, y);
            (x < w / 3 ? c.left : x < 2 * w / 3 ? c.middle : c.right)++;
        }
    return c;
}

TEST(TextRasterizer, GlyphsAreWhiteCoverageCentredInTheBox) {
    auto text = RasterizeText("I", 40, 90, 60);
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ((*text)->width(), 90);
    EXPECT_EQ((*text)->height(), 60);
    const Coverage c = Measure(**text);
    EXPECT_GT(c.middle, 50);
    EXPECT_EQ(c.left, 0);
    EXPECT_EQ(c.right, 0);
    EXPECT_GT(c.top, 0);
    EXPECT_GT(c.bottom, 0);
    for (const Color32& p : (*text)->pixels()) ASSERT_TRUE(p.r == 255 && p.g == 255 && p.b == 255);
}

TEST(TextRasterizer, LongTextWrapsAtSpacesAndLineBreaksStartNewLines) {
    for (const char* text : {"MMM MMM", "MMM\nMMM"}) {
        SCOPED_TRACE(text);
        auto wide = RasterizeText(text, 20, 400, 80);
        auto narrow = RasterizeText(text, 20, 60, 80);
        ASSERT_TRUE(wide && narrow);
        const bool breaks = std::string(text).find('\n') != std::string::npos;
        // A line of capitals at 20 pixels covers fewer than 20 rows; two lines more than 30.
        EXPECT_EQ(Measure(**wide).rows() > 30, breaks);
        EXPECT_GT(Measure(**narrow).rows(), 30);
    }
}

TEST(TextRasterizer, EmptyTextAndUnusualInputGiveABoxWithoutFailing) {
    for (const std::string& text : {std::string(), std::string("\xE2\x82"), std::string("caf\xC3\xA9 \xF0\x9F\x98\x80")}) {
        auto raster = RasterizeText(text, 16, 50, 20);
        ASSERT_TRUE(raster);
        EXPECT_EQ((*raster)->width(), 50);
    }
    auto tiny = RasterizeText("text", 0, 0, -5);
    ASSERT_TRUE(tiny);
    EXPECT_EQ((*tiny)->width(), 1);
    EXPECT_EQ((*tiny)->height(), 1);
}

}  // namespace
}  // namespace engine::test
