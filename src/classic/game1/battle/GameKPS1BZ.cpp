/*
 * Judges a battle by the number of shots it took. Each start shows the medal limits and a card for
 * the castle, and each reload crosses out the medals now out of reach. When the castle is crushed
 * the end is scheduled as a success if any medal is left, and the pop-up shown then either leaves
 * the level or, without a medal, also offers a retry.
 */
#include "classic/game1/battle/GameKPS1BZ.h"

#include "classic/game1/battle/BattleHud.h"
#include "classic/game1/battle/DizeroLabel.h"
#include "classic/game1/battle/PopUps.h"
#include "math/MathEx.h"

namespace ks::classic::game1 {
namespace {

constexpr Millis VERDICT_DELAY = 2000;

constexpr std::array QUIPS{
    "Far to many shots. Do you think projectiles grow on trees?",
    "No medal huh? The King won't like that.",
    "There would have been a gift if you'd gotten gold.",
    "I really wished you'd have tried harder.",
    "Medal Schemdal. What are they good for anyways?",
    "Pssst! The secret is to get at least a medal.",
    "I bet you'd feel better if you'd won a medal.",
    "Wow! That's a lot of shots.",
};

} // namespace

void GameKPS1BZ::onStarted() {
    // Every start begins with the strongest index on offer, not with the stone last used.
    selectedStone = curUpgrade;
    hud().showMedalShots(castle.medals);
    const auto label = make<DizeroLabel>(context);
    label->show(castle);
    addOverlay(label);
}

void GameKPS1BZ::showShots() const {
    hud().showShots("SHOTS TAKEN", shotsTaken());
}

void GameKPS1BZ::onReloaded() {
    hud().markLostMedals(shotsTaken(), castle.medals);
}

/// A castle that has fallen meanwhile is not charged the shot.
void GameKPS1BZ::onSwingSpent() {
    if (acceptsInput())
        trigger();
}

void GameKPS1BZ::onCrushed() {
    // This is asked again at every frame, so a castle that falls while input is blocked gets its
    // verdict once input is open.
    if (acceptsInput())
        scheduleEnd(VERDICT_DELAY, medal() != Medal::NONE);
}

void GameKPS1BZ::end(bool success) {
    const Callback<> leave{this, [this, success] {
                               sendLevelComplete(Value::record({{"success", success}, {"shots", shotsTaken()}}));
                           }};
    if (success)
        popUps->showMedalPopUp(shotsTaken(), medal(), leave);
    else
        popUps->showPopUp("NO MEDAL", drawQuip(), {"RETRY", {this, &GameKPS1BZ::reset}}, {"CONTINUE", leave});
    context->sound().play(success ? "WinHornSnd" : "EndHornSnd", HORN_VOLUME);
}

std::string_view GameKPS1BZ::drawQuip() {
    if (unusedQuips.empty())
        unusedQuips.assign(QUIPS.begin(), QUIPS.end());
    const auto drawn = unusedQuips.begin() + math::MathEx::randRangeInt(0, unusedQuips.size() - 1.0);
    // The range takes in both ends: with 8 quips left it draws an index from 0 to 7.
    const std::string_view quip = *drawn;
    // The text is taken out first, because erasing invalidates the iterator.
    unusedQuips.erase(drawn);
    return quip;
}

} // namespace ks::classic::game1
