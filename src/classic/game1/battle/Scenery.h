#pragma once

#include "classic/game1/Context.h"

/// The backgrounds, as the battle and the editors show them.
namespace ks::classic::game1::Scenery {

/// Strips overlap a little, so that no seam shows.
inline constexpr double STRIP_SPACING = WIDTH - 2;

Rgb skyColour(int background);
bool isDark(int background);
std::string_view ambience(int background);

/// Replaces the sprite's drawing with the sky, which also makes all of it take the pointer.
void paintSky(Sprite& sprite, Rgb colour);
/// The strips of a background, side by side from the origin.
std::shared_ptr<Sprite> makeStrips(const Context& context, int background, double spacing = STRIP_SPACING);

} // namespace ks::classic::game1::Scenery
