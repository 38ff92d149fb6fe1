/*
 * Supplies what stands behind a castle: a flat sky colour and a row of like strips of scenery. A
 * background is a number counted from 0, which indexes the sky table, picks the artwork and is
 * compared with the night constants, so all of these must keep one order.
 */
#include "classic/game1/battle/Scenery.h"

#include "platform/display/Graphics.h"

#include <fmt/format.h>

namespace ks::classic::game1::Scenery {
namespace {

constexpr int STRIPS = 5;
constexpr int NIGHT_VILLAGE = 4;
constexpr int DESERT_NIGHT = 7;
constexpr int NORTHERN_NIGHT = 10;
constexpr std::array<Rgb, BONANZO.backgrounds> SKIES{0xE1D5BD, 0xC1CFD5, 0xC1CFD5, 0xC19B99, 0x071A29, 0xC1CFD8,
                                                     0xC1CFD8, 0x242833, 0x6491CA, 0x6491CA, 0x151C24};

// The base edition holds its backgrounds as frames of one clip. Frames count from 1, so background
// 4 is frame 5.
std::shared_ptr<MovieClip> makeStrip(const Context& context, int background) {
    if (context.rules.isExpansion)
        return context.ownClip(fmt::format("Background{}MC", background));
    const auto strip = context.ownClip("BackgroundMC");
    strip->gotoAndStop(background + 1);
    return strip;
}

} // namespace

// A number outside the table throws `std::out_of_range`.
Rgb skyColour(int background) {
    return SKIES.at(background);
}

bool isDark(int background) {
    return background == NIGHT_VILLAGE || background == DESERT_NIGHT || background == NORTHERN_NIGHT;
}

std::string_view ambience(int background) {
    return background == NIGHT_VILLAGE ? "AmbienceNightSnd" : "AmbienceDaySnd";
}

Rectangle battleSky(const Edition& edition) {
    constexpr double BASE_OVERHANG = 40;
    return edition.isExpansion ? Rectangle{0, 0, WIDTH, HEIGHT}
                               : Rectangle{-BASE_OVERHANG, 0, WIDTH + 2 * BASE_OVERHANG, HEIGHT};
}

void paintSky(Sprite& sprite, Rgb colour, const Rectangle& area) {
    Graphics& sky = sprite.graphics();
    sky.clear();
    sky.beginFill(colour);
    sky.drawRect(area);
    sky.endFill();
}

std::shared_ptr<Sprite> makeStrips(const Context& context, int background, double spacing) {
    const auto strips = make<Sprite>();
    // Strips go in from the right, so strip 0 is added last and each one covers the left edge of
    // its right-hand neighbour where they overlap.
    for (int i = STRIPS - 1; i >= 0; --i)
        strips->addChild(makeStrip(context, background))->setX(i * spacing);
    return strips;
}

} // namespace ks::classic::game1::Scenery
