/*
 * Gives a campaign battle a fixed number of shots. Releasing the last one closes input and starts
 * a chain of delayed calls that counts down to defeat, while a crushed castle schedules victory.
 * Whichever is scheduled first stands, since the countdown checks for a scheduled end before it
 * adds its own. A test has no limit and just counts upwards.
 */
#include "classic/game1/battle/KPS1_Game.h"

#include "classic/game1/battle/BattleHud.h"
#include "classic/game1/battle/PopUps.h"

namespace ks::classic::game1 {
namespace {

constexpr Millis VICTORY_DELAY = 2000;
/// From the last release to the first number, between the numbers, and from the last number to the verdict.
constexpr Millis COUNTDOWN_DELAY = 5000;
constexpr Millis COUNTDOWN_BEAT = 1000;
constexpr Millis DEFEAT_DELAY = 1500;
constexpr int COUNTDOWN_FROM = 3;

} // namespace

void KPS1_Game::onStarted() {
    hud().showLevel(curLevel + 1);
}

void KPS1_Game::showShots() const {
    if (customGame)
        hud().showShots("SHOTS TAKEN", shotsTaken());
    else
        hud().showShots("SHOTS LEFT", SHOT_LIMIT - shotsTaken());
}

void KPS1_Game::onResetClicked() {
    // Once the last shot has closed input, this button no longer restarts; the pop-up's own choice
    // calls reset() directly.
    if (acceptsInput())
        reset();
}

void KPS1_Game::onReleased() {
    if (customGame || shotsTaken() < SHOT_LIMIT || isEndScheduled())
        return;
    closeInput();
    // With nothing falling, "3" shows after 5 seconds, "1" after 7, and the defeat is due at 8.5.
    context->caller().addCall(COUNTDOWN_DELAY, {this, [this] { startTimeLeft(COUNTDOWN_FROM); }});
}

/// Once "1" has shown the battle is lost, whatever falls afterwards.
void KPS1_Game::startTimeLeft(int count) {
    hud().showTimeLeft(count);
    // A victory scheduled while "3" is up lets "2" appear, then hides the countdown without adding
    // a defeat.
    if (count > 1 && !isEndScheduled())
        return context->caller().addCall(COUNTDOWN_BEAT, {this, [this, count] { startTimeLeft(count - 1); }});
    hud().hideTimeLeft();
    if (!isEndScheduled())
        scheduleEnd(DEFEAT_DELAY, false);
}

void KPS1_Game::onCrushed() {
    scheduleEnd(VICTORY_DELAY, true);
}

Callback<> KPS1_Game::leaveWith(bool success) {
    return {this, [this, success] { sendLevelComplete(Value::record({{"success", success}})); }};
}

void KPS1_Game::end(bool success) {
    paused = true;
    const Callback<> again{this, &KPS1_Game::reset};
    if (success)
        popUps->showPopUp("MISSION SUCCESS", "You are a \"Royal Success\"", {"REPLAY", again},
                          {"CONTINUE", leaveWith(true)});
    else
        popUps->showPopUp("MISSION FAILED", "You are a \"Royal Failure\" and are forced to retreat.",
                          {"QUIT", leaveWith(false)}, {"RETRY", again});
    context->sound().play(success ? "WinHornSnd" : "EndHornSnd", HORN_VOLUME);
}

} // namespace ks::classic::game1
