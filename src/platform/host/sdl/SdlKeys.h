#pragma once

#include "platform/host/sdl/Sdl.h"

namespace ks::inline platform {

/// The code from Key.h for a key, or 0 if it has none.
int keyCodeOf(const SDL_Keysym& key);
/// The ASCII character on a key, or 0.
int charCodeOf(const SDL_Keysym& key);

} // namespace ks::inline platform
