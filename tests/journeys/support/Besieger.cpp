/*
 * Plays a level by polling the running game and clicking. winLevel finds the level, and makeThrow
 * carries out each throw: getReady clears lines, lessons and views until the throw's step comes,
 * then two taps start the swing and release the stone. Waiting goes through keepTrying, which
 * throws with a picture of the stage when time runs out.
 */
#include "journeys/support/Besieger.h"

#include "common/Global.h"
#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "harness/Driver.h"
#include "openers/Openers.h"
#include "platform/core/Error.h"
#include "shell/Main.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using games::Game;
using games::Player;

constexpr Point OPEN_SKY{600, 150};
constexpr Millis PATIENCE = 90'000;
/// Time for the camera to come back from the castle and go to the trebuchet.
constexpr unsigned STEPS_TO_AIM = 170;

void tap(Point point) {
    drive::press(point);
    drive::release();
}

// An object that is absent or covered makes locate throw, which counts as not yet reachable, so
// callers can simply try again.
bool tapIfReachable(const std::string& name) {
    Point point;
    try {
        point = drive::Spot(name).locate();
    } catch (const Error&) {
        return false;
    }
    tap(point);
    return true;
}

/// Each click on a speech starts its fade afresh, so it gets time to go.
bool dismissSpeech() {
    // True means a click was spent on a speech, and callers then leave other actions to their next
    // attempt.
    if (!common::Global::showingDialog())
        return false;
    tap(OPEN_SKY);
    drive::wait(250);
    return true;
}

void keepTrying(std::string_view goal, const std::function<bool()>& attempt) {
    if (!drive::waitUntil(attempt, PATIENCE))
        throw Error(fmt::format("Gave up {}. On the stage:\n{}", goal, drive::tree()));
}

void getReady(Game& game, const games::Throw& shot) {
    const Player& player = *game.player();
    // Nothing is touched until 170 steps before the throw. For a throw at step 1000, the clicks
    // begin at step 830.
    if (dismissSpeech() || game.won() || game.kernel()->loop() + STEPS_TO_AIM < shot.startStep)
        return;
    // One action for each call, in this order: close the lesson, choose the ammunition, then tap
    // the sky to get from the castle to aiming.
    if (drive::find("continue_btn"))
        tapIfReachable("continue_btn");
    else if (player.curState() != Player::FIRING && player.selectedProjectileIndex() != shot.ammunition)
        tapIfReachable(fmt::format("ammunition{}_btn", shot.ammunition));
    else if (player.curState() != Player::AIMING && !game.isPanning())
        tap(OPEN_SKY);
}

void makeThrow(Game& game, const games::Throw& shot) {
    keepTrying("aiming", [&] {
        if (game.kernel()->loop() >= shot.startStep)
            return true;
        getReady(game, shot);
        return false;
    });
    // A castle may go on falling for longer than the solver watched it.
    if (game.won())
        return;
    const int launched = game.player()->projectilesLaunched;
    tap(OPEN_SKY);
    // The second tap is timed by the kernel's steps. With a start at 400 and a swing of 60, the
    // taps fall at 400 and 460.
    keepTrying("swinging", [&] { return game.kernel()->loop() >= shot.startStep + shot.swingSteps; });
    tap(OPEN_SKY);
    // Exactly one more projectile must have gone, or a tap was lost or did something else.
    if (game.player()->projectilesLaunched != launched + 1)
        throw Error(fmt::format("The throw at step {} was not made. On the stage:\n{}", shot.startStep, drive::tree()));
}

} // namespace

void winLevel(const castles::Play& play) {
    std::shared_ptr<Game> game;
    keepTrying("waiting for the level", [&] {
        const auto& screens = drive::runningShell().children();
        game = screens.empty() ? nullptr : std::dynamic_pointer_cast<Game>(screens.back());
        return game && game->isInitialized();
    });
    for (const games::Throw& shot : play)
        makeThrow(*game, shot);
    keepTrying("waiting for the win", [&] { return !dismissSpeech() && game->won() && drive::find("replay_btn"); });
}

void clickWhenReachable(const std::string& name) {
    keepTrying("reaching " + name, [&] { return !dismissSpeech() && tapIfReachable(name); });
    drive::waitFrames(2);
}

} // namespace ks::test
