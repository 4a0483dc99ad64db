#include "gameplay/damage/mesh_binary_writer.h"

#include <algorithm>

namespace Mosk::MeshTools {

void BinaryWriter::Write7BitEncodedInt(std::uint32_t value) {
    while (value >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view utf8) {
    Write7BitEncodedInt(static_cast<std::uint32_t>(utf8.size()));
    if (!utf8.empty()) std::memcpy(Grow(utf8.size()), utf8.data(), utf8.size());
}

std::vector<std::uint8_t> BinaryWriter::TakeBytes() {
    buffer_.resize(size_);
    std::vector<std::uint8_t> written = std::move(buffer_);
    buffer_.clear();
    size_ = 0;
    return written;
}

void BinaryWriter::Expand(std::size_t count) {
    constexpr std::size_t kFirstSize = 4096;
    buffer_.resize(std::max({size_ + count, 2 * buffer_.size(), kFirstSize}));
}

}  // namespace Mosk::MeshTools
