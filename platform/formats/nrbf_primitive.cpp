#include "platform/formats/nrbf_primitive.h"

#include <bit>

namespace engine::nrbf {

PrimitiveType Primitive::Type() const {
    return std::visit(
        [](const auto& value) { return PrimitiveTypeOf<std::decay_t<decltype(value)>>(); },
        storage_);
}

bool operator==(const Primitive& a, const Primitive& b) {
    if (a.storage_.index() != b.storage_.index()) return false;
    if (const float* x = a.Get<float>()) {
        return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(*b.Get<float>());
    }
    if (const double* x = a.Get<double>()) {
        return std::bit_cast<uint64_t>(*x) == std::bit_cast<uint64_t>(*b.Get<double>());
    }
    return a.storage_ == b.storage_;
}

}  // namespace engine::nrbf
