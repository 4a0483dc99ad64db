#include "foundation/extensions/string_extensions.h"

#include "platform/core/text.h"

namespace Base {

std::string RegexToId(std::string_view text) {
    if (text.empty()) return {};
    const std::string lower = engine::text::ToLowerInvariant(text);
    static constexpr std::string_view kDotlessI = "\xC4\xB1";
    std::string id;
    id.reserve(lower.size());
    for (size_t i = 0; i < lower.size(); ++i) {
        const char c = lower[i];
        if (c == ' ' || c == '-') {
            id += '_';
        } else if (std::string_view(lower).substr(i, kDotlessI.size()) == kDotlessI) {
            id += 'i';
            i += kDotlessI.size() - 1;
        } else {
            id += c;
        }
    }
    return id;
}

}  // namespace Base
