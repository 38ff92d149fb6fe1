#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <span>

namespace ks::inline platform {
class DisplayObject;
class MovieClip;
} // namespace ks::inline platform

namespace ks::classic::game2 {

class GameContext;
class ParallaxBackground;
struct Landscape;

/// Makes what is seen and heard of a landscape, for the levels and for the builder's screens.
struct Scenery {
    /// The sky of the time of day with the weather, in the scene's tint, painted over its top-left corner; stretched
    /// to the screen.
    static std::shared_ptr<DisplayObject> createSky(const GameContext& context, const Landscape& landscape);
    /// The tinted back and middle layers, in slots 0 and 1 of three, reaching `bleed` world units past the view.
    static std::shared_ptr<ParallaxBackground> createParallax(const GameContext& context, const Landscape& landscape,
                                                              double viewWidth, double bleed = 0);
    /// Bakes the ground into slot 2.
    static void addGround(ParallaxBackground& parallax, const GameContext& context, const Landscape& landscape,
                          std::span<const Point> points, double worldWidth);
    /// Falling rain or snow, or none.
    static std::shared_ptr<MovieClip> createWeather(const GameContext& context, const Landscape& landscape);
    static void loopAmbientSounds(const GameContext& context, const Landscape& landscape);
};

} // namespace ks::classic::game2
