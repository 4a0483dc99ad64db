#pragma once
// A developer's camera photographer: renders the camera at a multiple of its pixel size and saves
// PNG files to the desktop (or the data folder), or asks the engine for a screen capture; one call
// photographs each of a set of objects alone in turn.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"

namespace Base {

class CameraTakeScreenShot : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cameraMain;
    int UpScale = 4;
    std::vector<engine::Ref<engine::GameObject>> shotObjects;

    // The camera's frame at UpScale times its pixel size; null (with the reason logged) when there is
    // no camera or nothing can be drawn.
    std::shared_ptr<engine::Texture2D> Screenshot();
    // Writes Screenshot() as a PNG under the name ("SS-<time>.png" when empty) to the desktop folder;
    // returns the full path, or "" when nothing was written (the reason is logged).
    std::string SaveScreenshot(std::string fileName);
    // The same into the persistent data folder.
    std::string SaveScreenshotToPersistentData(std::string fileName);
    // Has the engine capture the whole screen to the desktop folder as "SS-<time>.png"; returns the path.
    std::string CaptureScreenshot();
    // Photographs each shot object alone, in order, named after it.
    void SaveAllScreenshot();

private:
    std::string SaveTo(const std::string& folder, std::string fileName);
    engine::Routine SaveAll();
};

}  // namespace Base
