#include "gameplay/damage/mesh_binary_writer.h"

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
    WriteBytes({reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()});
}

}  // namespace Mosk::MeshTools
