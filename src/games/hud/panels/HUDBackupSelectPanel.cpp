/*
 * Lays out a dialog with a row of clips to choose from, and turns a click on one into an event
 * that carries its place in the row, counted from 0. Neither a choice nor the close button closes
 * the panel here: the button runs the owner's callback, and the owner calls unshow.
 */
#include "games/hud/panels/HUDBackupSelectPanel.h"

#include "game/GameEvent.h"
#include "platform/display/InputEvents.h"

#include <fmt/format.h>

namespace ks::games {

using game::GameEvent;

namespace {

constexpr Point SIZE{630, 340};
constexpr double INNER_WIDTH = 590;
constexpr double GAP = 5;
constexpr int CHOICES = 3;
constexpr Point FIRST_CHOICE{30, 90};
constexpr double CHOICE_STRIDE = 190;

} // namespace

void HUDBackupSelectPanel::addChildren() {
    setSize(SIZE.x, SIZE.y);
    _back = addBack("DialogBack600x300");
    _back->setHeight(height());
    MovieClip& holder = _back->holder();

    const auto close = addButton(holder, "CloseBtn", "close_btn", _closeCallback);
    close->setPosition(INNER_WIDTH - GAP - close->width(), GAP);
    addClip(holder, "KingHeadGraphic", {GAP, GAP})->setScale(1.2);
    const auto title = makeLabel(&holder, "Choose Your Reinforcements", 20);
    centreOn(*title, INNER_WIDTH / 2, FIRST_CHOICE.y - 15 - title->height());
    for (int index = 0; index < CHOICES; ++index)
        addChoice(index);
}

// Frames count from 1 and choices from 0, hence the added 1. The clips stand at x 30, 220 and 410.
void HUDBackupSelectPanel::addChoice(int index) {
    const auto choice =
        addClip(_back->holder(), "BackupSelectableGraphic", FIRST_CHOICE + Point{CHOICE_STRIDE * index, 0});
    choice->setName(fmt::format("choice{}_mc", index));
    choice->setButtonMode(true);
    choice->gotoAndStop(index + 1);

    const auto figure = choice->clip("graphic_mc");
    figure->gotoAndStop(1);
    const auto area = choice->clip("click_mc");
    // The pointer is watched on click_mc while graphic_mc plays, so the moving figure does not
    // decide where the pointer counts as being over it.
    area->addEventListener(MouseEvent::ROLL_OVER, {this, [figure] { figure->gotoAndPlay(1); }});
    area->addEventListener(MouseEvent::ROLL_OUT, {this, [figure] { figure->gotoAndStop(1); }});
    area->addEventListener(MouseEvent::CLICK,
                           {this, [this, index] {
                                dispatchEvent(GameEvent(GameEvent::SELECT, Value::record({{"index", index}})));
                            }});
}

} // namespace ks::games
