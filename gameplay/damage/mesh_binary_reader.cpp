#include "gameplay/damage/mesh_binary_reader.h"

#include <limits>

namespace Mosk::MeshTools {

namespace {
constexpr int kMax7BitEncodedBytes = 5;
}

std::int32_t BinaryReader::Read7BitEncodedInt() {
    std::uint64_t value = 0;
    for (int group = 0; group < kMax7BitEncodedBytes; ++group) {
        const std::uint8_t byte = ReadByte();
        if (failed_) return 0;
        value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) {
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) break;
            return static_cast<std::int32_t>(value);
        }
    }
    Fail();
    return 0;
}

std::string BinaryReader::ReadString() {
    const std::int32_t length = Read7BitEncodedInt();
    if (!Take(static_cast<std::size_t>(length))) return {};
    const auto* begin = reinterpret_cast<const char*>(data_.data() + position_ - length);
    return std::string(begin, begin + length);
}

void BinaryReader::Skip(std::uint64_t bytes) {
    if (bytes > remaining()) {
        Fail();
        return;
    }
    position_ += static_cast<std::size_t>(bytes);
}

}  // namespace Mosk::MeshTools
