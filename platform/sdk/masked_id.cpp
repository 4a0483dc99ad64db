#include "platform/sdk/masked_id.h"

namespace engine::sdk {

std::string MaskedId(std::string_view id) {
    if (id.empty()) return {};
    if (id.size() <= 4) return std::string(id.size(), '*');
    return "****" + std::string(id.substr(id.size() - 4));
}

}  // namespace engine::sdk
