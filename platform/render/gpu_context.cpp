#include "platform/render/gpu_context.h"

#include <epoxy/egl.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

std::string EglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string("No drawing context: ") + what + " (EGL error " + code + ")";
}

bool HasClientExtension(const char* name) {
    const char* list = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!list) return false;
    const size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + length, name))
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    return false;
}

}  // namespace

Result<GpuContext*> GpuContext::Acquire() {
    // Made once; a failure is kept as well, so every capture reports the same reason at once.
    static const Result<GpuContext*> made = Create();
    if (!made) return made;
    GpuContext* context = *made;
    if (eglGetCurrentContext() != context->context_ &&
        !eglMakeCurrent(context->display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context->context_))
        return Result<GpuContext*>::Fail(EglError("the context could not be made current"));
    return context;
}

Result<GpuContext*> GpuContext::Create() {
    // Checked before any EGL call: the loader stops the process when the library is missing.
    if (!epoxy_has_egl())
        return Result<GpuContext*>::Fail("No drawing context: the EGL library (libEGL.so.1) is not installed");
    if (!HasClientExtension("EGL_MESA_platform_surfaceless"))
        return Result<GpuContext*>::Fail(
            "No drawing context: EGL offers no surfaceless platform (is Mesa's EGL driver installed?)");
    // Kept for the rest of the run once made; released at once when any step fails.
    auto context = std::unique_ptr<GpuContext, void (*)(GpuContext*)>(new GpuContext, [](GpuContext* c) {
        c->Release();
        delete c;
    });
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return Result<GpuContext*>::Fail(EglError("no surfaceless display"));
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return Result<GpuContext*>::Fail(EglError("EGL did not initialise"));
    context->display_ = display;
    if (!eglBindAPI(EGL_OPENGL_API)) return Result<GpuContext*>::Fail(EglError("EGL offers no desktop OpenGL"));
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext gl = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (gl == EGL_NO_CONTEXT) return Result<GpuContext*>::Fail(EglError("no OpenGL 3.3 core context"));
    context->context_ = gl;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, gl))
        return Result<GpuContext*>::Fail(EglError("the context could not be made current"));
    return context.release();
}

void GpuContext::Release() {
    if (!display_) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

}  // namespace engine
