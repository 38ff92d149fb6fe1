/*
 * Sets up an EGL context for OpenGL ES 3 with no window or surface, and builds a StageRenderer
 * inside it. Another context may become current in between, so both renderer() and the destructor
 * make this one current again before the StageRenderer is touched.
 */
#include "platform/render/OffscreenRenderer.h"

#include "platform/core/Error.h"

#define EGL_NO_X11
#include <epoxy/egl.h>

namespace ks::inline platform {

OffscreenRenderer::OffscreenRenderer() {
    constexpr EGLint VERSION_3[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    if (epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // The display is shared by the whole process, so it is never terminated.
    if (display && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, VERSION_3);
    // A failure in any step above leaves `context` null, so this one test catches them all.
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw Error("Cannot draw without a window: OpenGL ES 3 is not available. Are Mesa's EGL drivers installed?");
    drawer = std::make_unique<StageRenderer>();
}

OffscreenRenderer::~OffscreenRenderer() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    // Freed while its context is still current, because its GL objects belong to that context.
    drawer = nullptr;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

StageRenderer& OffscreenRenderer::renderer() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    return *drawer;
}

} // namespace ks::inline platform
