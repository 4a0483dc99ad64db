#pragma once
// PNG files of textures, through libpng: 8-bit RGBA, top row first as the format wants.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/result.h"
#include "platform/core/files.h"
#include "platform/render/texture.h"

namespace engine {

std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
// Encodes and writes the file whole (temporary file renamed over the old one).
FileStatus WritePNG(const std::filesystem::path& path, const Texture2D& texture);
// Any PNG the library reads, converted to 8-bit RGBA.
Result<std::shared_ptr<Texture2D>> DecodePNG(const std::vector<std::uint8_t>& bytes);

}  // namespace engine
