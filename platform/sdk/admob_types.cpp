#include "platform/sdk/admob_types.h"

namespace engine::sdk::admob {

std::string ResponseInfo::ToString() const {
    return "{ \"Response ID\": \"" + response_id + "\", \"Mediation Adapter Class Name\": \"" + adapter_class_name +
           "\" }";
}

std::string AdError::ToString() const {
    return "{ \"Code\": " + std::to_string(code_) + ", \"Message\": \"" + message_ + "\", \"Domain\": \"" + domain_ +
           "\" }";
}

std::string_view PrecisionTypeName(PrecisionType precision) {
    switch (precision) {
        case PrecisionType::Unknown: return "Unknown";
        case PrecisionType::Estimated: return "Estimated";
        case PrecisionType::PublisherProvided: return "PublisherProvided";
        case PrecisionType::Precise: return "Precise";
    }
    return "Unknown";
}

std::string_view AdPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return "Top";
        case AdPosition::Bottom: return "Bottom";
        case AdPosition::TopLeft: return "TopLeft";
        case AdPosition::TopRight: return "TopRight";
        case AdPosition::BottomLeft: return "BottomLeft";
        case AdPosition::BottomRight: return "BottomRight";
        case AdPosition::Center: return "Center";
        case AdPosition::Custom: return "Custom";
    }
    return "Custom";
}

std::string InitializationStatus::ToString() const {
    std::string text = "{";
    bool first = true;
    for (const auto& [name, status] : adapters_) {
        text += first ? " " : ", ";
        first = false;
        text += name + ": " + (status.state == AdapterState::Ready ? "Ready" : "NotReady");
    }
    return text + (first ? "}" : " }");
}

}  // namespace engine::sdk::admob
