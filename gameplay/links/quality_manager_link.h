#pragma once
// The quality manager (QualityManager) as the gameplay layer calls it: the nitro post-effect.
#include "gameplay/links/link_ref.h"

namespace engine {
class Volume;
}

namespace QuavGame::Ultilities {

class IQualityManager {
public:
    virtual ~IQualityManager() = default;

    // The nitro colour-fringe volume, or null.
    virtual engine::Volume* NitroVolume() const = 0;
};

inline IQualityManager* QualityManagerInstance() { return CachedLink<IQualityManager>(); }

}  // namespace QuavGame::Ultilities
