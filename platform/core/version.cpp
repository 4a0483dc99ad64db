#include "platform/core/version.h"

#include "platform/core/text.h"

namespace engine {

std::optional<Version> Version::Parse(std::string_view text) {
    std::vector<std::string> pieces = text::Split(text, '.');
    if (pieces.size() < 2 || pieces.size() > 4) return std::nullopt;
    Version version;
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::optional<int> part = text::ParseInt(pieces[i]);
        if (!part || *part < 0) return std::nullopt;
        version.parts_[i] = *part;
    }
    return version;
}

std::string Version::ToString() const {
    std::string out = std::to_string(parts_[0]);
    // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    for (size_t i = 1; i < parts_.size() && parts_[i] >= 0; ++i) out += "." + std::to_string(parts_[i]);
#pragma GCC diagnostic pop
    return out;
}

}  // namespace engine
