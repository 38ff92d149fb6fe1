/*
 * Runs the opening of a level as a chain of delayed calls and callbacks. start() goes to the
 * king's lines or straight to the objectives; speak() calls itself after each closed line, and
 * when none is left the objectives appear, to be taken away by a timer. Two flags guard the chain:
 * one is up while the king is awaited, the other lets the panel close just once.
 */
#include "games/hud/Briefing.h"

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "games/hud/AmmunitionBar.h"
#include "games/hud/HudControls.h"
#include "games/hud/panels/HUDObjectives.h"
#include "utils/Caller.h"

namespace ks::games {

using common::Global;
using utils::Caller;

namespace {

constexpr Millis OPENING_PAUSE = 500;
constexpr Millis OBJECTIVES_SHOWN = 5000;
constexpr double OBJECTIVES_SCALE = 0.9;

} // namespace

bool Briefing::kingMaySpeak() const {
    return !game().curLevel || !game().curLevel->completed();
}

void Briefing::start() {
    if (player().startLevelDialog.empty() || game().wasRestarted || !kingMaySpeak())
        return Caller::addCall(OPENING_PAUSE, {this, &Briefing::showObjectives});

    _awaitingKing = true;
    layer().setLive(false);
    hud.controls->hideShotCount();
    Caller::addCall(OPENING_PAUSE, {this, [this] {
                                        // The player's own list is used up here, so these lines
                                        // are not spoken a second time from it.
                                        speak(player().startLevelDialog, {this, &Briefing::onStartLevelDialogComplete});
                                    }});
}

void Briefing::speak(std::vector<Dialog>& lines, const Callback<>& onDone) {
    if (lines.empty())
        return onDone();
    // Copied, because the erasing below destroys the front element. The list itself is held by
    // reference until the last line is closed and must live that long.
    const Dialog line = lines.front();
    lines.erase(lines.begin());
    Global::showCharacterSpeech(line.text, line.data.getString("frameLabel").value_or(""),
                                {this, [this, &lines, onDone] { speak(lines, onDone); }});
    layer().withdraw();
}

void Briefing::onStartLevelDialogComplete() {
    _awaitingKing = false;
    // If there are objectives, showObjectives() hides the count again at once, and it returns when
    // they close.
    hud.controls->showShotCount(false);
    showObjectives();
    // A key pressed before the king spoke may have chosen ammunition with a lesson, which brings the controls back
    // itself.
    if (!hud.showsPanel())
        layer().restore();
}

void Briefing::showObjectives() {
    if (player().activeObjectives.empty() || _objectives)
        return;
    hud.controls->hideShotCount();
    _objectives = make<HUDObjectives>(&layer(), player(), game().curLevel.get());
    _objectives->setShowClose(false);
    _objectives->setScale(OBJECTIVES_SCALE);
    // The panel's width is taken before scaling, so 400 counts as 360. The left edge then decides
    // whether the panel must sit below the ammunition.
    const double left = (Global::WIDTH() - _objectives->width() * OBJECTIVES_SCALE) / 2;
    _objectives->move(left, hud.ammunition->clearTop(left));
    setLive(*_objectives, false);
    _objectives->show();
    Caller::addCall(OBJECTIVES_SHOWN, {this, &Briefing::unshowObjectives});
}

void Briefing::unshowObjectives() {
    // The timer may come after another caller has already closed the panel. The first call sets
    // the flag and later ones end here.
    if (!_objectives || std::exchange(_closing, true))
        return;
    // The panel is kept until its closing is done, and showsObjectives() stays true until then.
    _objectives->unshow({this, [this] { destroyAndReset(_objectives); }});
    hud.controls->showShotCount(true);
}

} // namespace ks::games
