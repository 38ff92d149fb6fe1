/*
 * Pairs each kind of SDL object with the call that frees it, so that a unique_ptr can own it. One
 * deleter serves them all, its overload chosen by the pointer's type.
 */
#pragma once

#include <SDL.h>
#include <memory>

/// Owning handles for SDL's objects.
namespace ks::inline platform {

struct SdlRelease {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(char* text) const { SDL_free(text); }
    // SDL_GLContext is a plain void pointer, which is why its handle is a unique_ptr of void.
    void operator()(SDL_GLContext context) const { SDL_GL_DeleteContext(context); }
};

using SdlWindow = std::unique_ptr<SDL_Window, SdlRelease>;
using SdlCursor = std::unique_ptr<SDL_Cursor, SdlRelease>;
using SdlSurface = std::unique_ptr<SDL_Surface, SdlRelease>;
using SdlText = std::unique_ptr<char, SdlRelease>;
using SdlGlContext = std::unique_ptr<void, SdlRelease>;

} // namespace ks::inline platform
