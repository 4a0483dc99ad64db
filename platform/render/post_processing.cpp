#include "platform/render/post_processing.h"

#include <algorithm>

namespace engine {

void Volume::SetWeight(float weight) { weight_ = std::clamp(weight, 0.0f, 1.0f); }

}  // namespace engine
