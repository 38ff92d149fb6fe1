/*
 * Fills a paper card with a column of lines and lets the column decide the card's height.
 * `addChildren` builds the lines once from the level, and `draw`, which `show` calls, measures the
 * column, centres it and stretches the paper to match. Without a level the card stays empty and
 * keeps its first height.
 */
#include "maps/hud/MapLevelInfoPanel.h"

#include "common/campaign/Level.h"
#include "game/GameSettings.h"
#include "maps/hud/LevelResults.h"
#include "maps/hud/PanelText.h"
#include "platform/widgets/Box.h"
#include "ui/dialogs/DialogBack.h"

namespace ks::maps {
namespace {

constexpr double WIDTH = 330;
constexpr double FIRST_HEIGHT = 215;
constexpr double CONTENT_WIDTH = 290;
constexpr double PADDING = 10;
constexpr double NAME_SIZE = 30;
constexpr double INVITATION_SIZE = 20;
constexpr Seconds OPENING_TIME = 0.2;

} // namespace

void MapLevelInfoPanel::addChildren() {
    setName("levelCard_mc");
    setSize(WIDTH, FIRST_HEIGHT);
    // Keeps the card from taking the pointer away from the map beneath it.
    setMouseEnabled(false);
    setMouseChildren(false);
    _back = addChild(make<ui::DialogBack>("DialogBack300x200"));
    _back->setWidth(CONTENT_WIDTH);
    _back->setX((WIDTH - CONTENT_WIDTH) / 2);
    _vBox = make<VBox>(&_back->holder());
    _vBox->setAlignment(Box::Alignment::Center);
    _vBox->setSpacing(2);
    if (_level)
        addLines();
}

void MapLevelInfoPanel::addLines() {
    setFittedText(*addLabel(*_vBox, NAME_SIZE), _level->prettyName, NAME_SIZE, CONTENT_WIDTH);
    for (const auto& row : resultRows(*_level, CONTENT_WIDTH))
        _vBox->addChild(row);
    // `resultRows` gives nothing for a castle not yet won, so this line stands in place of the
    // results.
    if (!_level->completed())
        addLabel(*_vBox, INVITATION_SIZE,
                 game::GameSettings::isMobile() ? "Tap to visit this castle" : "Click to visit this castle")
            ->setAlpha(0.5);
}

void MapLevelInfoPanel::show() {
    _back->open({}, OPENING_TIME);
    draw();
}

void MapLevelInfoPanel::unshow(const Callback<>& onDone) {
    _back->close(onDone, OPENING_TIME);
}

void MapLevelInfoPanel::draw() {
    if (!_level)
        return;
    // The column's size holds only after its own layout, and the lines below depend on it: 100 of
    // content makes a card 120 high.
    _vBox->draw();
    _vBox->setX((CONTENT_WIDTH - _vBox->width()) / 2);
    setHeight(_vBox->height() + 2 * PADDING);
    _back->setHeight(height());
}

} // namespace ks::maps
