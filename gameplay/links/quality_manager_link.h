#pragma once
// The quality manager (QualityManager) as the gameplay layer calls it: the nitro post-effect.
#include "gameplay/links/link_ref.h"

namespace engine {
class ChromaticAberration;
}

namespace QuavGame::Ultilities {

class IQualityManager {
public:
    virtual ~IQualityManager() = default;

    // The nitro colour-fringe override of the game scene's post-processing, or null.
    virtual engine::ChromaticAberration* NitroVolume() const = 0;
};

inline IQualityManager* QualityManagerInstance() { return CachedLink<IQualityManager>(); }

}  // namespace QuavGame::Ultilities
