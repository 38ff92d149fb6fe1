/*
 * Builds a castle's dialog in two steps. `addChildren` makes the parts once and fills in what the
 * level alone decides: its name, the framed picture and the striped rows from `resultRows`. `draw`
 * then places them and picks the height by whether the player is logged in; `show` calls it, and
 * so does the scoreboard when its scores are loaded. The buttons merely send events, so closing
 * the dialog and starting the level are up to the listener.
 */
#include "maps/hud/MapLevelDialogBox.h"

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "debug/Debug.h"
#include "game/GameEvent.h"
#include "maps/hud/LevelResults.h"
#include "maps/hud/MapLevelScoresPanel.h"
#include "maps/hud/PanelText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/online/OnlineService.h"
#include "platform/tween/Tweener.h"
#include "ui/dialogs/DialogBack.h"

namespace ks::maps {
namespace {

using common::Global;
using game::GameEvent;

constexpr double WIDTH = 430;
constexpr double FIRST_HEIGHT = 350;
constexpr double HEIGHT = 205;
constexpr double HEIGHT_WITH_SCORES = 330;
constexpr double CONTENT_WIDTH = 390;
constexpr double GAP = 5;
constexpr double NAME_SIZE = 30;
constexpr double NAME_HEIGHT = 45;
constexpr double THUMB_HEIGHT = 120;
/// In the units of the picture, which is a whole stage.
constexpr double THUMB_BORDER = 20;
// The border's line is centred on the picture's edge, so half of it on each side adds 20 to the
// height. With a base height of 580 the scale would be 120 / 600 = 0.2, and the border would show
// 4 thick.
constexpr double THUMB_SCALE = THUMB_HEIGHT / (Global::BASE_HEIGHT + THUMB_BORDER);
constexpr double THUMB_WIDTH = (Global::BASE_WIDTH + THUMB_BORDER) * THUMB_SCALE;
constexpr Rgb THUMB_BORDER_COLOR = 0x926F58;
constexpr double ROW_HEIGHT = THUMB_HEIGHT / 4;
constexpr double STRIPE_ALPHA = 0.1;
constexpr Seconds OPENING_TIME = 0.2;
constexpr Seconds BUTTON_FADE_TIME = 0.1;

// Also false when there is no online service at all.
bool isLoggedIn() {
    return Global::vzi() && !Global::vzi()->isGuest();
}

// A level without a picture of its own gets a general one chosen by its name. "volcano" is looked
// for first and wins if the name also contains "forest".
std::string thumbnailOf(const std::string& level) {
    if (Library::main().hasPicture(level + "_thumb"))
        return level + "_thumb";
    debug::Debug::warn("Missing thumbnail for level '" + level + "'.");
    if (level.find("volcano") != level.npos)
        return "DLC_LEVEL_VOLCANO";
    return level.find("forest") != level.npos ? "DLC_LEVEL_FOREST" : "DLC_LEVEL_UNKNOWN";
}

} // namespace

void MapLevelDialogBox::addChildren() {
    setName("levelDialog_mc");
    // A first height only; `draw` replaces it.
    setSize(WIDTH, FIRST_HEIGHT);
    _back = addChild(make<ui::DialogBack>("DialogBack400x400"));
    _back->setX((WIDTH - _back->width()) / 2);
    MovieClip& holder = _back->holder();

    _close = holder.addChild(Library::main().createClip("CloseBtn"));
    _close->setName("close_btn");
    _close->setPosition(CONTENT_WIDTH - _close->width() - GAP, GAP);
    _close->addEventListener(MouseEvent::CLICK, {this, [this] { dispatchEvent(GameEvent(GameEvent::EXIT)); }});
    _name = addLabel(holder, NAME_SIZE);
    _thumb = holder.addChild(make<Sprite>());
    _lines = holder.addChild(make<Sprite>());
    _scores = make<MapLevelScoresPanel>(&holder, 0, 0, _level);
    _play = addChild(Library::main().createClip("PlayBtn"));
    _play->setName("play_btn");
    _play->addEventListener(MouseEvent::CLICK, {this, &MapLevelDialogBox::handlePlay});
    // Without a level the button has to stay hidden, because `handlePlay` reads the level's name.
    _play->setVisible(_level != nullptr);
    if (!_level)
        return;

    // The name is centred, so the room that the close button takes on the right must stay free on
    // the left too. With the button at x = 350 the name gets 2 * 350 - 390 = 310, which leaves 40
    // on each side.
    setFittedText(*_name, _level->prettyName, NAME_SIZE, 2 * _close->x() - CONTENT_WIDTH);
    addThumbnail();
    addResults();
}

void MapLevelDialogBox::addThumbnail() {
    Graphics& frame = _thumb->graphics();
    frame.lineStyle({.thickness = THUMB_BORDER,
                     .paint = SolidPaint{THUMB_BORDER_COLOR},
                     .cap = LineStyle::Cap::Square,
                     .join = LineStyle::Join::Miter});
    frame.beginFill(0x000000);
    frame.drawRect(0, 0, Global::BASE_WIDTH, Global::BASE_HEIGHT);
    frame.endFill();
    _thumb->setScale(THUMB_SCALE);

    const std::string name = thumbnailOf(_level->name);
    const auto picture = _thumb->addChild(make<Bitmap>(Library::main().texture(name)));
    picture->setName(name);
    picture->setWidth(Global::BASE_WIDTH);
    picture->setHeight(Global::BASE_HEIGHT);
}

void MapLevelDialogBox::addResults() {
    const auto rows = resultRows(*_level, THUMB_WIDTH);
    // Three rows of 30 start at (120 - 90) / 2 = 15, and four start at 0 and fill the box.
    double y = (THUMB_HEIGHT - rows.size() * ROW_HEIGHT) / 2;
    for (const auto& row : rows) {
        Graphics& stripes = _lines->graphics();
        // The number of rows added so far gives the colour, so stripes alternate from black. They
        // are drawn on the container itself and lie beneath its rows.
        stripes.beginFill(_lines->numChildren() % 2 == 0 ? 0x000000 : 0xFFFFFF, STRIPE_ALPHA);
        stripes.drawRect(0, y, THUMB_WIDTH, ROW_HEIGHT);
        stripes.endFill();
        _lines->addChild(row)->setPosition((THUMB_WIDTH - row->width()) / 2, y + (ROW_HEIGHT - row->height()) / 2);
        y += ROW_HEIGHT;
    }
}

void MapLevelDialogBox::show() {
    _back->open({}, OPENING_TIME);
    // The button is a child of the dialog and not of the panel's holder, so it needs a fade of its
    // own beside the panel's opening.
    _play->setAlpha(0);
    Tweener::main().to(_play, BUTTON_FADE_TIME, {.alpha = 1}, {.ease = Ease::linear});
    // The scores may arrive later, and the scoreboard is centred by its width, so everything is
    // placed again then.
    if (_level && isLoggedIn())
        _scores->loadScores({this, &MapLevelDialogBox::draw});
    draw();
}

void MapLevelDialogBox::unshow(const Callback<>& onDone) {
    _back->close(onDone, OPENING_TIME);
}

void MapLevelDialogBox::draw() {
    if (!_level)
        return;
    constexpr double MIDDLE = CONTENT_WIDTH / 2;
    constexpr double THUMB_TOP = NAME_HEIGHT + GAP;
    constexpr double BORDER_OUTSIDE = THUMB_BORDER * THUMB_SCALE / 2;
    _name->setPosition(MIDDLE - _name->width() / 2, (NAME_HEIGHT - _name->height()) / 2);
    // Without a win there are no results, and the picture stands in the middle. Otherwise it moves
    // left: if it is 160 wide, it starts at 195 - 160 - 5 = 30, and the results start at 200.
    const double thumbLeft = _level->completed() ? MIDDLE - THUMB_WIDTH - GAP : MIDDLE - THUMB_WIDTH / 2;
    // Moved by the half of the border that lies outside the picture, so that the frame's outer
    // edge, not the picture's, meets the computed corner.
    _thumb->setPosition(thumbLeft + BORDER_OUTSIDE, THUMB_TOP + BORDER_OUTSIDE);
    _lines->setPosition(MIDDLE + GAP, THUMB_TOP);

    _scores->setVisible(isLoggedIn());
    _scores->draw();
    _scores->setPosition(MIDDLE - _scores->width() / 2, THUMB_TOP + THUMB_HEIGHT + GAP);

    const double backHeight = isLoggedIn() ? HEIGHT_WITH_SCORES : HEIGHT;
    _back->setHeight(backHeight);
    // The button straddles the panel's lower edge: one 60 high on a panel of 205 starts at 175 and
    // ends at 235.
    _play->setPosition((WIDTH - _play->width()) / 2, backHeight - _play->height() / 2);
    setHeight(backHeight + _play->height() + GAP);
}

void MapLevelDialogBox::handlePlay() {
    dispatchEvent(GameEvent(GameEvent::PLAY, Value::record({{"levelName", _level->name}})));
}

} // namespace ks::maps
