#pragma once

#include "classic/game1/Context.h"

/// The backgrounds, as the battle and the editors show them.
namespace ks::classic::game1::Scenery {

/// Strips overlap a little, so that no seam shows.
inline constexpr double STRIP_SPACING = WIDTH - 2;

Rgb skyColour(int background);
bool isDark(int background);
std::string_view ambience(int background);

/// Where a battle paints its sky. The base edition's reaches a little past both sides of the field.
Rectangle battleSky(const Edition& edition);
/// Replaces the sprite's drawing with the sky, which also makes all of it take the pointer.
void paintSky(Sprite& sprite, Rgb colour, const Rectangle& area = {0, 0, WIDTH, HEIGHT});
/// The strips of a background, side by side from the origin.
std::shared_ptr<Sprite> makeStrips(const Context& context, int background, double spacing = STRIP_SPACING);

} // namespace ks::classic::game1::Scenery
