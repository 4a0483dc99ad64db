#pragma once
// The process's drawing context: OpenGL 3.3 core (or later) through EGL on a display with no window
// system (Mesa's surfaceless platform), so everything is drawn into framebuffer objects. It is made
// the first time a capture asks for it and kept for the rest of the run. A machine without EGL, or
// without a driver for it, gets the reason as an error, once made and then repeated on every call;
// the headless engine never needs the context for anything else. The context lives until the process
// ends: the driver is never unloaded while its memory is still in use.
#include "platform/base/result.h"

namespace engine {

class GpuContext {
public:
    // Makes the context current on this thread, creating it on first use.
    static Result<GpuContext*> Acquire();

    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;

private:
    GpuContext() = default;
    static Result<GpuContext*> Create();
    // Gives back what a failed creation had made.
    void Release();

    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
