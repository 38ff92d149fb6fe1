/*
 * Places an arrow at each side of the screen and, on a click, starts the map's pan while a boat
 * crosses the screen. The current map's data names the neighbour on each side, and an empty name
 * hides that arrow. `pan` disables and fades both arrows; the map's arrival callback fades the
 * boat out, chooses the arrows for the new area and enables them again.
 */
#include "maps/hud/PanControls.h"

#include "common/Global.h"
#include "common/campaign/MapData.h"
#include "maps/Map.h"
#include "maps/MapViewer.h"
#include "maps/hud/MapHUD.h"
#include "platform/display/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tweener.h"

namespace ks::maps {
namespace {

using common::Global;

constexpr Seconds FADE_TIME = 0.2;
constexpr double BOAT_MARGIN = 40;
constexpr int NORMAL_FRAME = 1;
constexpr int HIGHLIGHTED_FRAME = 2;
/// It has no castles yet.
constexpr std::string_view UNFINISHED_ISLAND = "pirate";

void fade(const std::shared_ptr<MovieClip>& clip, const TweenValues& to) {
    Tweener::main().to(clip, FADE_TIME, to, {.ease = Ease::linear});
}

} // namespace

PanControls::PanControls(Map* map) : _map(map) {}

void PanControls::setUp() {
    Sprite::setUp();
    _panRight = addButton(RIGHT);
    _panLeft = addButton(LEFT);
    _panAnim = addChild(Library::main().createClip("MoreLevelsBoat"));
    // The boat passes over the screen without catching the mouse.
    _panAnim->setMouseEnabled(false);
    _panAnim->setMouseChildren(false);
    _panAnim->setVisible(false);
    _panAnim->setAlpha(0);
}

std::shared_ptr<MovieClip> PanControls::addButton(Side side) {
    // The listeners stored on the button capture this plain pointer, so the button does not keep
    // itself alive.
    MovieClip* button = addChild(Library::main().createClip("MapPanBtn")).get();
    button->setName(side == RIGHT ? "panRight_btn" : "panLeft_btn");
    button->gotoAndStop(NORMAL_FRAME);
    // `Side` is 1 or -1, so the same clip is mirrored for the left arrow.
    button->setScaleX(side);
    button->setButtonMode(true);
    button->setMouseChildren(false);
    button->setVisible(false);
    button->addEventListener(MouseEvent::CLICK, {this, [this, side] { pan(side); }});
    button->addEventListener(MouseEvent::ROLL_OVER, {button, [button] { button->gotoAndStop(HIGHLIGHTED_FRAME); }});
    button->addEventListener(MouseEvent::ROLL_OUT, {button, [button] { button->gotoAndStop(NORMAL_FRAME); }});
    return shared(button);
}

void PanControls::layOut() {
    const double middle = (Global::HEIGHT() - MapHUD::BAR_HEIGHT) / 2;
    _panRight->setPosition(Global::WIDTH(), middle);
    _panLeft->setPosition(0, middle);
}

// Reads the map anew on each call, so the answer follows the current area. A map that is gone, or
// one without a viewer or data, counts as having no neighbour.
std::string PanControls::areaOn(Side side) const {
    const MapViewer* viewer = _map ? _map->curMap() : nullptr;
    if (!viewer || !viewer->mapData)
        return {};
    return side == RIGHT ? viewer->mapData->rightMap : viewer->mapData->leftMap;
}

void PanControls::showButtons() {
    _panLeft->setVisible(!areaOn(LEFT).empty());
    _panRight->setVisible(!areaOn(RIGHT).empty() && areaOn(RIGHT) != UNFINISHED_ISLAND);
}

void PanControls::hideButtons() {
    _panLeft->setVisible(false);
    _panRight->setVisible(false);
}

void PanControls::pan(Side side) {
    const std::string area = areaOn(side);
    if (area.empty())
        return;
    const Callback<> onArrival{this, &PanControls::handlePanComplete};
    side == RIGHT ? _map->panRightToMap(area, onArrival) : _map->panLeftToMap(area, onArrival);
    // Both arrows stop taking clicks until arrival, so a second pan cannot start during the first.
    for (const auto& button : {_panLeft, _panRight}) {
        button->setMouseEnabled(false);
        fade(button, {.alpha = 0});
    }

    // The boat starts at the side that was clicked and ends at the mirrored place. On a screen
    // 1000 wide, a pan to the right takes it from 960 to 40, and a pan to the left from 40 to 960.
    const double start = side == RIGHT ? Global::WIDTH() - BOAT_MARGIN : BOAT_MARGIN;
    _panAnim->setPosition(start, _panRight->y());
    _panAnim->setScaleX(-side);
    _panAnim->setVisible(true);
    fade(_panAnim, {.autoAlpha = 1});
    Tweener::main().to(_panAnim, MapHUD::PAN_TIME, {.x = Global::WIDTH() - start}, {.ease = Ease::quadInOut});
}

void PanControls::handlePanComplete() {
    fade(_panAnim, {.autoAlpha = 0});
    showButtons();
    // A hidden arrow is restored too, since going back to an island shows it without a pan.
    for (const auto& button : {_panLeft, _panRight}) {
        button->setMouseEnabled(true);
        fade(button, {.alpha = 1});
    }
}

} // namespace ks::maps
