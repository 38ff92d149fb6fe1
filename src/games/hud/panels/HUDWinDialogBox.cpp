/*
 * Runs the closing show of a won level as a chain in which each step starts the next through a
 * callback: score, rank, objectives, buttons, then the medals one by one and a stamp. The progress
 * of the medal count travels in the arguments of countMedals, not in fields. Once the stamp is
 * down, listeners take over, so that score, rank and coins follow what still happens. Lines,
 * active objectives and stored medals share one index.
 */
#include "games/hud/panels/HUDWinDialogBox.h"

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "common/campaign/Rank.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/objectives/Objective.h"
#include "games/events/GameplayEvents.h"
#include "games/hud/panels/HUDObjectives.h"
#include "games/hud/panels/HUDRankPanel.h"
#include "sound/SoundEngine.h"
#include "utils/Caller.h"
#include "utils/NumberUtil.h"

#include <fmt/format.h>

namespace ks::games {

using utils::Caller;
using utils::NumberUtil;

namespace {

constexpr double TOP_HEIGHT = 130;
constexpr Point TALLY{10, 46};
constexpr Point STAMP{220, 35};
/// Leaves room for the studs on the corners of two backs.
constexpr double SECTION_GAP = 12;
constexpr double RANK_LEFT = 25;
constexpr double RANK_PADDING = 10;
constexpr double LIST_PADDING = 20;
constexpr Millis MEDAL_PAUSE = 400;

} // namespace

void HUDWinDialogBox::addChildren() {
    // The rank panel reads the level as it is made, so the rank is worked out before.
    common::Global::rank().calc();
    setWidth(WIDTH);

    _winBack = addBack("DialogBack400x200");
    _winBack->setHeight(TOP_HEIGHT);
    addName(_winBack->holder(), 2);
    _score = makeLabel(&_winBack->holder(), {}, 20);
    _shots = makeLabel(&_winBack->holder(), {}, 20);
    double top = TOP_HEIGHT + SECTION_GAP;

    _rankBack = addBack("DialogBack400x100");
    _rank = make<HUDRankPanel>(this, RANK_LEFT, top + RANK_PADDING);
    _rankBack->setY(top);
    _rankBack->setHeight(_rank->height() + 2 * RANK_PADDING);
    top += _rankBack->height() + SECTION_GAP;

    _objBack = addBack("DialogBack400x200");
    _objectives = make<ObjectiveList>(&_objBack->holder(), *_player, _level.get());
    _objectives->move(GAP, GAP);
    _objBack->setY(top);
    _objBack->setHeight(_objectives->height() + LIST_PADDING);
    // Without objectives their back takes no room, and the buttons move up.
    if (!_objectives->lines.empty())
        top += _objBack->height() + SECTION_GAP;

    addButtons(top);
    // Everything is laid out at once, as the buttons' place depends on it, but these parts stay
    // hidden until their turn.
    _rankBack->setVisible(false);
    _rank->setVisible(false);
    _objBack->setVisible(false);
}

void HUDWinDialogBox::tearDown() {
    destroyAndReset(_rank);
    ResultPanel::tearDown();
}

void HUDWinDialogBox::draw() {
    const int shots = _player->projectilesLaunched;
    _score->setText("Score: " + NumberUtil::comma(_player->score()));
    _shots->setText(NumberUtil::comma(shots) + (shots == 1 ? " shot" : " shots"));
    _score->setPosition(TALLY);
    // Stands below the score's measured height, so the score's text must be set first.
    _shots->move(TALLY.x, TALLY.y + _score->height() + GAP);
}

void HUDWinDialogBox::show() {
    draw();
    _winBack->open({this, &HUDWinDialogBox::openRank});
}

void HUDWinDialogBox::openRank() {
    _rankBack->setVisible(true);
    _rankBack->open({this, &HUDWinDialogBox::openObjectives});
    // The rank is a child of the dialog and not of its back, so it does not come in with the back
    // and needs a fade of its own.
    fadeIn(*_rank, 0.1, {}, ui::DialogBack::OPENING);
}

void HUDWinDialogBox::openObjectives() {
    if (_objectives->lines.empty())
        return openButtons();
    _objBack->setVisible(true);
    _objBack->open({this, &HUDWinDialogBox::openButtons});
}

void HUDWinDialogBox::openButtons() {
    showButtons({this, [this] { countMedals(0, 0); }});
}

// Walks the objectives, with `held` counting medals from this play and earlier ones. If the first
// of three was won earlier, the second missed and the third won now, the calls are (0, 0), (1, 1),
// (2, 1) and (3, 2), and not all are held. Without objectives, 0 of 0 counts as all.
void HUDWinDialogBox::countMedals(size_t index, size_t held) {
    const size_t total = _objectives->lines.size();
    if (index >= total)
        return Caller::addCall(MEDAL_PAUSE, {this, [this, allHeld = held >= total] { finish(allHeld); }});
    // These are part of the total the rank panel started from, so they count as held but do not
    // raise it again.
    if (_level && _level->getObjectiveComplete(static_cast<int>(index)))
        return countMedals(index + 1, held + 1);
    if (!_player->activeObjectives[index]->completed())
        return countMedals(index + 1, held);

    showMedal(index);
    const Callback<> goOn{this, [this, index, held] { countMedals(index + 1, held + 1); }};
    // showLevelUp counts the medal itself, so incMedals must not run as well. Its animation also
    // takes the place of the pause.
    if (_rank->willLevelUp())
        return _rank->showLevelUp(goOn);
    _rank->incMedals();
    Caller::addCall(MEDAL_PAUSE, goOn);
}

void HUDWinDialogBox::showMedal(size_t index) {
    _objectives->lines[index]->showCompleted();
    // Sounds are numbered from 1, so the first line plays Medal1.
    sound::SoundEngine::play(fmt::format("Medal{}", index + 1));
}

void HUDWinDialogBox::finish(bool allHeld) {
    stamp(allHeld ? "WinCrushedAnim" : "WinSuccessAnim", STAMP, allHeld);

    // The castle may still be falling.
    invalidate();
    _player->addListener(PlayerEvent::SCORE_ADD, {this, &HUDWinDialogBox::invalidate});
    // Listening starts only after the count, since a medal completed during it could otherwise be
    // counted twice.
    for (size_t index = 0; index < _objectives->lines.size(); ++index) {
        Objective& objective = *_player->activeObjectives[index];
        objective.addListener(ObjectiveEvent::COMPLETED, {this, [this, index] {
                                                              _rank->incMedals();
                                                              showMedal(index);
                                                          }});
        // Takes back both the rank's medal and the coin; the stamp stays as it was chosen.
        objective.addListener(ObjectiveEvent::REVOKED, {this, [this, index] {
                                                            _rank->decMedals();
                                                            _objectives->lines[index]->showUncompleted();
                                                        }});
    }
}

} // namespace ks::games
