#include "platform/render/gpu_context.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>
#include <memory>
#include <variant>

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
    static const auto made = [] {
        auto created = Create();
        return created ? std::variant<std::unique_ptr<GpuContext>, std::string>(std::unique_ptr<GpuContext>(*created))
                       : std::variant<std::unique_ptr<GpuContext>, std::string>(created.error());
    }();
    if (const auto* error = std::get_if<std::string>(&made)) return Result<GpuContext*>::Fail(*error);
    GpuContext* context = std::get<0>(made).get();
    if (eglGetCurrentContext() != context->context_ &&
        !eglMakeCurrent(context->display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context->context_))
        return Result<GpuContext*>::Fail(EglError("the context could not be made current"));
    return context;
}

Result<GpuContext*> GpuContext::Create() {
    // Checked before any EGL call: the loader stops the process when the library is missing.
    if (!epoxy_has_egl()) return Result<GpuContext*>::Fail("No drawing context: the EGL library (libEGL.so.1) is not installed");
    if (!HasClientExtension("EGL_MESA_platform_surfaceless"))
        return Result<GpuContext*>::Fail(
            "No drawing context: EGL offers no surfaceless platform (is Mesa's EGL driver installed?)");
    std::unique_ptr<GpuContext> context(new GpuContext);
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
    context->renderer_ = std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) + ", OpenGL " +
                         reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return context.release();
}

GpuContext::~GpuContext() {
    if (!display_) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

}  // namespace engine
