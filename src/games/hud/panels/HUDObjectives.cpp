/*
 * Shows objectives as lines with coins, and keeps the coins in step with the play. Whether a coin
 * is visible is the only record a line has of its completion. ObjectiveList makes the lines in the
 * order of the player's active objectives, so one index serves for the line, the objective and the
 * level's stored medal. HUDObjectives then adds what this play has completed, starts listening,
 * and fits its back to the list.
 */
#include "games/hud/panels/HUDObjectives.h"

#include "common/campaign/Level.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/objectives/Objective.h"
#include "games/events/GameplayEvents.h"

#include <algorithm>

namespace ks::games {

namespace {

constexpr Point LINE_SIZE{375, 30};
constexpr double LINE_SPACING = 3;
constexpr double SLOT_SIZE = 25;
constexpr double GAP = 5;
constexpr Seconds COIN_DROP = 0.3;

constexpr double PANEL_WIDTH = 430;
constexpr double BOTTOM_MARGIN = 15;
/// Enough for the close button, in a level without medals.
constexpr double LEAST_HEIGHT = 56;

} // namespace

void HUDObjective::addChildren() {
    setSize(LINE_SIZE.x, LINE_SIZE.y);
    const Point slot{SLOT_SIZE / 2, LINE_SIZE.y / 2};
    addClip(*this, "ObjectiveCoinBack", slot);
    _coin = addClip(*this, "ObjectiveCoin", slot);
    _coin->setName("coin_mc");
    _coin->stop();
    showUncompleted();

    const auto label = makeLabel(this, _description, 20);
    label->setBold(false);
    // The text gets 375 - 25 - 5 = 345 beside the slot.
    shrinkToWidth(*label, LINE_SIZE.x - SLOT_SIZE - GAP);
    label->move(SLOT_SIZE + GAP, (LINE_SIZE.y - label->height()) / 2);
}

// The coin turns visible before it drops, so completed() is true from the start of the animation.
// Without animation it goes straight to the last frame.
void HUDObjective::showCompleted(bool animate) {
    _coin->setVisible(true);
    if (animate)
        runFrames(*_coin, COIN_DROP);
    else
        _coin->gotoAndStop(_coin->totalFrames());
}

void HUDObjective::listenForCompletion(Objective& objective) {
    objective.addListener(ObjectiveEvent::COMPLETED, {this, [this] {
                                                          // A coin that is already there, such as one from an
                                                          // earlier play, does not drop again.
                                                          if (!completed())
                                                              showCompleted();
                                                      }});
    objective.addListener(ObjectiveEvent::REVOKED, {this, &HUDObjective::showUncompleted});
}

void ObjectiveList::addChildren() {
    double top = 0;
    for (const auto& objective : _player.activeObjectives) {
        const auto line = make<HUDObjective>(this, objective->prettyName);
        line->setY(top);
        // The line is added to the list further down, so the size is still this line's own index.
        if (_level && _level->getObjectiveComplete(static_cast<int>(lines.size())))
            line->showCompleted(false);
        lines.push_back(line);
        top += line->height() + LINE_SPACING;
    }
    // The last line leaves one spacing too many: two lines of 30 give 66 - 3 = 63. Without lines
    // the result would be -3, so it is held at 0.
    setSize(LINE_SIZE.x, std::max(0.0, top - LINE_SPACING));
}

void HUDObjectives::addChildren() {
    setWidth(PANEL_WIDTH);
    _back = addBack("DialogBack400x200");
    MovieClip& holder = _back->holder();

    const auto list = make<ObjectiveList>(&holder, _player, _level);
    list->setX(GAP);
    for (size_t i = 0; i < list->lines.size(); ++i) {
        Objective& objective = *_player.activeObjectives[i];
        // Listening only catches later changes, so what is completed by now has to be shown here.
        if (objective.completed())
            list->lines[i]->showCompleted(false);
        list->lines[i]->listenForCompletion(objective);
    }

    _close = addButton(holder, "CloseBtn", "close_btn", _closeCallback);
    _close->setPosition(CONTENT_WIDTH - GAP - _close->width(), GAP);
    if (_level) {
        const auto name = makeLabel(&holder, _level->prettyName, 25);
        // The name is centred, so the room taken by the button on the right is left free on the
        // left too. With the button at 370 in a width of 400, 340 remain.
        shrinkToWidth(*name, 2 * _close->x() - CONTENT_WIDTH);
        centreOn(*name, CONTENT_WIDTH / 2, 2);
        list->setY(name->height() + GAP);
    }
    // Has to follow the placing of the list, whose position is part of the height.
    setHeight(std::max(LEAST_HEIGHT, list->y() + list->height() + BOTTOM_MARGIN));
    _back->setHeight(height());
}

} // namespace ks::games
