/*
 * Shows the trebuchet by copying the positions and angles of its physics bodies onto pictures. The
 * constructor spreads the pictures over the back, world and front layers, and `pose()` then moves
 * the ones that swing. The rope is not a picture but a textured line drawn straight onto the world
 * layer, so it is cleared separately. `armPosition()` hands the last shown place back to the
 * trebuchet, which uses it to place a projectile and the ballast.
 */
#include "classic/game2/core/siege/TrebuchetArt.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/LevelHost.h"
#include "classic/game2/utils/CameraSprite.h"
#include "classic/physics/dynamics/RigidBody.h"
#include "math/MathEx.h"
#include "platform/display/Graphics.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

#include <cmath>

namespace ks::classic::game2 {
namespace {

constexpr double ROPE_WIDTH = 4;

void follow(DisplayObject& picture, const physics::RigidBody& body) {
    picture.setPosition(body.p.toPoint());
    picture.setRotation(body.a * math::MathEx::RAD2DEG);
}

} // namespace

TrebuchetArt::TrebuchetArt(LevelHost& game, Point base, Point pivot, bool upgraded) : world(game.world) {
    Library& library = game.context().library();
    const auto add = [&](Sprite& layer, std::string_view symbol, Point position) {
        parts.push_back(layer.addChild(library.createClip(symbol)));
        parts.back()->setPosition(position);
        return parts.back();
    };
    Sprite &back = *game.backLayer, &front = *game.frontLayer;

    // Added before the arm, so the arm is drawn over it. The upgraded look leaves the pointer
    // null, which `pose()` checks.
    if (!upgraded)
        ballastPicture = add(*world, "TrebuchetBallast", pivot);
    armPicture = add(*world, upgraded ? "TrebuchetArmUpgrade" : "TrebuchetArm", pivot);
    add(back, "TrebuchetBackBits", base + Point{-300, -160});
    add(back, upgraded ? "TrebuchetBackUpgrade" : "TrebuchetBack", base + Point{-115, -36});
    if (upgraded)
        cogs = {{add(front, "TrebuchetCogLarge", pivot), 1},
                {add(front, "TrebuchetCogLarge", base + Point{38, -100}), -1},
                {add(front, "TrebuchetCogSmall", base + Point{-32, -112}), -0.634146}};
    add(front, upgraded ? "TrebuchetFrontUpgrade" : "TrebuchetFront", base + Point{-126, -176});
    add(front, "TrebuchetFrontBits", base + Point{-300, -65});
    ropeTexture = library.bitmapData(upgraded ? "TrebuchetChainTexture" : "TrebuchetRopeTexture");
}

void TrebuchetArt::pose(const physics::RigidBody& arm, const physics::RigidBody& ballast) {
    follow(*armPicture, arm);
    if (ballastPicture)
        follow(*ballastPicture, ballast);
    // Reads the arm picture's rotation, so it has to follow the arm's update above. At -45
    // degrees, a ratio of -1 turns a cog to 45 and the small one goes to about 28.5.
    for (const Cog& cog : cogs)
        cog.picture->setRotation(armPicture->rotation() * cog.ratio);
}

// The pivot until the first `pose()`, which is what the first loading relies on.
Point TrebuchetArt::armPosition() const {
    return armPicture->position();
}

void TrebuchetArt::drawRope(Point from, Point to) {
    // Lifts the texture by half its width so that the line runs along its middle, turns it to the
    // rope's slope and moves it to the rope's start. For a rope straight down the turn is 90
    // degrees.
    const Matrix along = Matrix::translation(0, -ROPE_WIDTH / 2)
                             .rotate(std::atan2(to.y - from.y, to.x - from.x))
                             .translate(from.x, from.y);
    Graphics& canvas = world->graphics();
    // Without this the ropes of earlier frames would stay visible.
    canvas.clear();
    canvas.lineStyle({.thickness = ROPE_WIDTH, .paint = BitmapPaint{ropeTexture, along, true, true}});
    canvas.moveTo(from);
    canvas.lineTo(to);
}

void TrebuchetArt::clearRope() {
    world->graphics().clear();
}

void TrebuchetArt::remove() {
    // The layer belongs to the level and outlives the pictures, so destroying them would leave the
    // rope behind.
    clearRope();
    for (const auto& part : parts)
        part->destroy();
}

} // namespace ks::classic::game2
