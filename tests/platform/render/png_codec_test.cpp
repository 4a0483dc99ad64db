#include "platform/render/png_codec.h"

#include <gtest/gtest.h>
#include <png.h>

#include "tests/support/test_world.h"

namespace engine::test {
namespace {

// Three by two, every pixel different, some translucent.
Texture2D Sample() {
    Texture2D texture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            texture.SetPixel(x, y, Color(static_cast<float>(x) / 2, static_cast<float>(y), 0.5f, y == 0 ? 1 : 0.25f));
    return texture;
}

TEST(PngCodec, FileHoldsTheTopRowFirstAsViewersShowIt) {
    const Texture2D texture = Sample();
    const auto bytes = EncodeToPNG(texture);
    // Read back with libpng directly, rows in file order.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rows(3 * 2 * 4);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr));
    const Color32 topLeft = texture.pixels()[3];  // row y = 1 is the top
    EXPECT_EQ(rows[0], topLeft.r);
    EXPECT_EQ(rows[1], topLeft.g);
    EXPECT_EQ(rows[3], topLeft.a);
}

TEST(PngCodec, DecodeGivesBackEveryPixel) {
    const Texture2D texture = Sample();
    auto decoded = DecodePNG(EncodeToPNG(texture));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ((*decoded)->width(), 3);
    EXPECT_EQ((*decoded)->height(), 2);
    EXPECT_EQ((*decoded)->pixels(), texture.pixels());
}

TEST(PngCodec, DecodeRejectsWhatIsNotAWholePng) {
    auto bytes = EncodeToPNG(Sample());
    EXPECT_FALSE(DecodePNG({'n', 'o', 't', ' ', 'p', 'n', 'g'}));
    EXPECT_FALSE(DecodePNG({}));
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(DecodePNG(bytes));
}

TEST(PngCodec, WriteReplacesTheFileWhole) {
    testing_support::TempFolder folder;
    const auto path = folder.path() / "shot.png";
    ASSERT_TRUE(WritePNG(path, Sample()));
    auto bytes = ReadFile(path);
    ASSERT_TRUE(bytes);
    auto decoded = DecodePNG(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ((*decoded)->pixels(), Sample().pixels());
    EXPECT_FALSE(WritePNG(folder.path() / "missing" / "shot.png", Sample()));
}

}  // namespace
}  // namespace engine::test
