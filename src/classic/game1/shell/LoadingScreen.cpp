/*
 * Shows loading progress above a small physics world that serves as a pastime. Each stone pairs a
 * body with a clip; a frame steps the world and then copies the bodies to the clips. Explosions
 * come from the mouse and from a repeating call, and both go through `createExplosion`, which
 * pushes the stones and adds a ring. The caller drives the bar through `progress`, which needs the
 * button that `setUp` makes.
 */
#include "classic/game1/shell/LoadingScreen.h"

#include "classic/game1/Bodies.h"
#include "classic/game1/trebuchet/StoneType.h"
#include "classic/physics/Physics.h"
#include "classic/physics/dynamics/Forces.h"
#include "classic/physics/space/SortAndSweepSpace.h"
#include "math/MathEx.h"
#include "platform/display/InputEvents.h"

namespace ks::classic::game1 {
namespace {

using math::MathEx;
namespace Physics = physics::Physics;

constexpr int STONES = 7;
constexpr double STONE_MASS = 0.5;
constexpr double BLAST_FORCE = 100'000;
constexpr Millis BLAST_PERIOD = 900;
constexpr Point PLAY_PLACE{WIDTH / 2, 500};

} // namespace

// The base class is built first, so it reads the library before the pointer is moved into the
// member.
LoadingScreen::LoadingScreen(ContextPtr context)
    : MovieClip(context->library(), "LoadingScreenMC"), context(std::move(context)) {}

void LoadingScreen::setUp() {
    MovieClip::setUp();
    playBtn = addChild(context->ownClip("LoadingPlayBtn"));
    // The name is what the `onClick` below finds the button by, so it must be set first.
    playBtn->setName("play_btn");
    playBtn->setPosition(PLAY_PLACE);
    onClick(*this, "play_btn", {this, [this] { dispatchEvent(Event(Event::COMPLETE)); }});
    onClick(*this, "credit_btn", context->link("loadingCredit"));
    onClick(*this, "vzLogo_mc", context->link("home"));
    // Empties the bar and hides the play button, which must exist by now.
    progress(0);

    addStones();
    addEventListener(Event::ENTER_FRAME, {this, &LoadingScreen::onFrame});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, [this] { createExplosion(mouse()); }});
    context->caller().addCall(BLAST_PERIOD, {this, &LoadingScreen::createRandomExplosion},
                              utils::CallScheduler::FOR_EVER);
}

void LoadingScreen::addStones() {
    space = std::make_shared<physics::SortAndSweepSpace>(60, 500, std::nullopt, context->rules.physics);
    space->masslessForce = {0, 500};
    // Pulls downwards, as y grows towards the bottom of the screen.
    const auto material = physics::Material::create(0.6, 0.6, 0.06);
    Physics::createBoundingBox(space.get(), PEN, material);
    space->sync();
    for (int i = 0; i < STONES; ++i) {
        // One stone in the middle of each of 7 equal slots, at half the pen's height: the first at
        // x = 233 + 300 * 0.5 / 7, about 254, and the last at about 512.
        const auto body = Physics::createBodyCircle(space.get(), material, Ammunition::of(STONE_LARGE, BONANZO).radius,
                                                    {PEN.x + PEN.width * (i + 0.5) / STONES, PEN.centre().y});
        body->setMass(STONE_MASS);
        stones.push_back({body, addChild(context->ownClip("StoneMC"))});
        stones.back().clip->gotoAndStop(STONE_LARGE + 1);
        // Places the clip at once, so it does not wait at the origin for the first frame.
        updateBody(*stones.back().clip, *body);
    }
}

void LoadingScreen::progress(double share) {
    child("bar_mc")->setScaleX(share);
    playBtn->setVisible(share >= 1);
}

void LoadingScreen::createRandomExplosion() {
    createExplosion({MathEx::randRange(PEN.left(), PEN.right()), MathEx::randRange(PEN.top(), PEN.bottom())});
}

void LoadingScreen::createExplosion(Point centre) {
    // Presses anywhere on the screen arrive here, those on the buttons among them, so the pen's
    // bounds are tested before anything is pushed.
    if (!MathEx::isPointWithin(centre.x, centre.y, PEN.x, PEN.y, PEN.width, PEN.height))
        return;
    // The minus sign turns the attraction into a push away from `centre`.
    for (const Stone& stone : stones)
        physics::Forces::linearAttractor(*stone.body, physics::Vector2D::fromPoint(centre), -BLAST_FORCE);
    rings.push_back(addChild(context->ownClip("RingMC")));
    rings.back()->setPosition(centre);
}

void LoadingScreen::onFrame() {
    space->step();
    // After the step, so that the clips show this frame's positions and not the last one's.
    for (const Stone& stone : stones)
        updateBody(*stone.clip, *stone.body);
    dropFinished(rings);
}

} // namespace ks::classic::game1
