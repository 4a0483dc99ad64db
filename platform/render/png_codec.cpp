#include "platform/render/png_codec.h"

#include <png.h>

#include <stdexcept>

namespace engine {
namespace {

// The textures keep their bottom row first: a negative stride tells libpng so.
png_int_32 BottomUpStride(int width) { return -static_cast<png_int_32>(width) * 4; }

}  // namespace

std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    const void* pixels = texture.pixels().data();
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, BottomUpStride(texture.width()), nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, BottomUpStride(texture.width()), nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    bytes.resize(size);
    return bytes;
}

FileStatus WritePNG(const std::filesystem::path& path, const Texture2D& texture) {
    return WriteFileAtomic(path, EncodeToPNG(texture));
}

Result<std::shared_ptr<Texture2D>> DecodePNG(const std::vector<std::uint8_t>& bytes) {
    using Decoded = Result<std::shared_ptr<Texture2D>>;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return Decoded::Fail(std::string("Not a PNG image: ") + image.message);
    image.format = PNG_FORMAT_RGBA;
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), BottomUpStride(width), nullptr)) {
        png_image_free(&image);
        return Decoded::Fail(std::string("PNG image is damaged: ") + image.message);
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels(std::move(pixels));
    return texture;
}

}  // namespace engine
