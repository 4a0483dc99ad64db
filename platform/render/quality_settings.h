#pragma once
// Global render quality switches (per engine). The target frame rate lives in Application.
namespace engine {

class QualitySettings {
public:
    // Mip levels skipped on every texture: 0 is full resolution; negative values become 0.
    static int globalTextureMipmapLimit();
    static void SetGlobalTextureMipmapLimit(int limit);
};

}  // namespace engine
