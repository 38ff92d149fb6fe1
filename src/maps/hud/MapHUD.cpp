/*
 * Coordinates everything that lies over the map. The bar, name plate and pan controls share one
 * layer, and the card and dialogs are added to that layer later. Opening a dialog hides the
 * controls and the castle's card, and its closing handler brings the controls back. The children
 * report through callbacks and events, and the HUD sends EXIT and PLAY on to its own listeners.
 * `area` is the single way to the current map's data and can return null.
 */
#include "maps/hud/MapHUD.h"

#include "common/Global.h"
#include "common/campaign/MapData.h"
#include "common/campaign/MapsData.h"
#include "engine/display/EntityRenderer.h"
#include "engine/views/DisplayObjectView.h"
#include "maps/Map.h"
#include "maps/MapViewer.h"
#include "maps/dynamics/LevelNode.h"
#include "maps/hud/AreaNamePlate.h"
#include "maps/hud/MapBar.h"
#include "maps/hud/MapLevelDialogBox.h"
#include "maps/hud/MapLevelInfoPanel.h"
#include "maps/hud/PanControls.h"
#include "maps/hud/VehicleDialog.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "ui/dialogs/Centring.h"
#include "ui/dialogs/CreditsDialogBox.h"
#include "utils/Caller.h"

#include <algorithm>

namespace ks::maps {
namespace {

using common::Global;
using game::GameEvent;

constexpr Millis GREETING_DELAY = 500;
constexpr double CARD_ABOVE_NODE = 10;
constexpr double CARD_BELOW_NODE = 5;

int completedCampaignMaps() {
    return Global::mapsData().totalCompletedMaps(Global::LEVEL_GROUP_CAMPAIGN);
}

bool hasNewAreas() {
    return !Global::mapsData().curUnlockedMaps.empty();
}

} // namespace

MapHUD::MapHUD(DisplayObjectContainer* parent, Map* map) : Component(parent), _map(map) {}

void MapHUD::addChildren() {
    _hudLayer = addChild(make<Sprite>());
    _bar = _hudLayer->addChild(make<MapBar>(MapBar::Actions{
        .back = {this, [this] { dispatchEvent(GameEvent(EXIT)); }},
        .credits = {this, &MapHUD::showCredits},
        .workshop = {this, &MapHUD::showVehicle},
    }));
    _bar->showControls(Global::mapsData().totalCompletedMaps() > 0);
    _namePlate = _hudLayer->addChild(make<AreaNamePlate>());
    _pans = _hudLayer->addChild(make<PanControls>(_map));
}

void MapHUD::init() {
    Component::init();
    // The listener sits on the stage, which is not part of the HUD, so `tearDown` has to remove it
    // with the same object and method.
    Global::stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &MapHUD::removeName});
    if (!Global::playedMapIntro()) {
        // The controls go at once, not after the delay, so that nothing can be clicked in the half
        // second before the king speaks.
        handleDialogOpened();
        utils::Caller::addCall(GREETING_DELAY, {this, &MapHUD::showIntro});
    } else if (hasNewAreas() && Global::mapsData().totalCompletedMaps() > 0) {
        handleDialogOpened();
        utils::Caller::addCall(GREETING_DELAY, {this, &MapHUD::showVehicle});
    }
}

void MapHUD::tearDown() {
    Global::stage().removeEventListener(KeyboardEvent::KEY_DOWN, {this, &MapHUD::removeName});
    Global::unshowCharacterSpeech();
    unshowNode();
    unshowLevelDialogBox();
    destroyAndReset(_vehicle);
    destroyAndReset(_credits);
    _map = nullptr;
    Component::tearDown();
}

// Null when the map is gone or has no current area. Callers then show an empty name and treat the
// menu as the way back.
const common::MapData* MapHUD::area() const {
    return _map && _map->curMap() ? _map->curMap()->mapData.get() : nullptr;
}

void MapHUD::onMapAreaChange() {
    // An area without a parent is at the top, so going back from it leads to the menu.
    _bar->setLeadsToMenu(!area() || area()->getParentMap().empty());
    _namePlate->present(area() ? area()->prettyName : "");
    _pans->showButtons();
    draw();
}

void MapHUD::draw() {
    // `tearDown` clears `_map`, so a later call places nothing.
    if (!_map)
        return;
    _bar->layOut();
    _namePlate->layOut();
    _pans->layOut();
}

void MapHUD::removeName(KeyboardEvent& event) {
    if (event.keyCode == 'U')
        _namePlate->setText("");
    else if (event.keyCode == 'I')
        _namePlate->setText(area() ? area()->prettyName : "");
}

void MapHUD::showIntro() {
    // Repeated after the delay, because `onMapAreaChange` may have shown the pan buttons again in
    // the meantime.
    handleDialogOpened();
    Global::showCharacterSpeech("Lady Catapult is a hard woman to please.", "king_sad", {this, &MapHUD::continueIntro});
}

void MapHUD::continueIntro() {
    // Leaving the map also ends the speech.
    if (isDestroyed())
        return;
    Global::showCharacterSpeech("Search this land for more castles to topple.", "king_demanding",
                                {this, &MapHUD::handleDialogClosed});
    // Saved as the second line begins. Leaving during the first line returns above, so the
    // greeting plays again next time; leaving during the second does not bring it back.
    Global::playedMapIntro() = true;
    Global::save();
}

void MapHUD::showNode(const LevelNode& node) {
    if (dialogOpened())
        return;
    unshowNode();
    _levelInfo = make<MapLevelInfoPanel>(_map, _hudLayer.get(), node.level);
    // Must come before the placing below, because it settles the card's height.
    _levelInfo->show();

    const engine::View& view = *_map->curMap()->view;
    // The node's bounds are in the map's own coordinates, so two opposite corners are converted to
    // find where the castle lies on the screen.
    const Rectangle box = node.renderer()->bounds.toRectangle();
    const Rectangle castle = Rectangle::between(view.viewToScreen(box.topLeft()), view.viewToScreen(box.bottomRight()));
    const double centred = castle.centre().x - _levelInfo->width() / 2;
    const double above = castle.top() - _levelInfo->height() - CARD_ABOVE_NODE;
    // Kept within the stage's sides: a card 330 wide over a castle centred at x = 100 would start
    // at -65 and is held at 0. With the castle's top at 60 and a card 80 high, `above` is 60 - 80
    // - 10 = -30, so the card goes 5 below the castle instead.
    _levelInfo->setPosition(std::min(std::max(centred, 0.0), Global::WIDTH() - _levelInfo->width()),
                            above < 0 ? castle.bottom() + CARD_BELOW_NODE : above);
}

void MapHUD::unshowNode() {
    destroyAndReset(_levelInfo);
}

void MapHUD::showLevelDialogBox(std::shared_ptr<common::Level> level) {
    unshowLevelDialogBox();
    _levelDialogBox = make<MapLevelDialogBox>(_hudLayer.get(), 0, 0, std::move(level));
    _levelDialogBox->show();
    ui::centreOnStage(*_levelDialogBox);
    _levelDialogBox->addEventListener(GameEvent::EXIT, {this, &MapHUD::handleLevelDialogExit});
    _levelDialogBox->addEventListener(GameEvent::PLAY, {this, &MapHUD::handleLevelDialogPlay});
    handleDialogOpened();
}

void MapHUD::unshowLevelDialogBox() {
    destroyAndReset(_levelDialogBox);
}

void MapHUD::handleLevelDialogExit() {
    handleDialogClosed();
    unshowLevelDialogBox();
}

void MapHUD::handleLevelDialogPlay(GameEvent& event) {
    handleDialogClosed();
    // The level's name travels on in the unchanged parameters. The dialog is not destroyed here,
    // so `dialogOpened` stays true until `unshowLevelDialogBox` or `tearDown` runs.
    dispatchEvent(GameEvent(PLAY, event.params));
}

void MapHUD::showVehicle() {
    // With the whole campaign won, no dialog opens. `init` may already have hidden the controls
    // for it, so they have to be brought back here or they would stay away.
    if (Global::mapsData().completedAllLevels(Global::LEVEL_GROUP_CAMPAIGN))
        return handleDialogClosed();
    destroyAndReset(_vehicle);
    _vehicle = make<VehicleDialog>(_hudLayer.get(), VehicleDialog::Options{
                                                        .partNumber = completedCampaignMaps(),
                                                        .newPart = hasNewAreas(),
                                                        .onClose = {this, &MapHUD::handleVehicleClosed},
                                                    });
    _vehicle->draw();
    ui::centreOnStage(*_vehicle);
    _vehicle->show();
    handleDialogOpened();
}

void MapHUD::handleVehicleClosed() {
    // The member is emptied first, so this dialog can play its closing and then be destroyed while
    // a new one may already take its place.
    const auto closing = std::exchange(_vehicle, nullptr);
    closing->unshow({closing, &Object::destroy});
    // Marks the new areas as presented. `hasNewAreas` is false from here on until more are
    // unlocked, and the workshop then opens without announcing a new part.
    Global::mapsData().curUnlockedMaps.clear();
    handleDialogClosed();
}

void MapHUD::showCredits() {
    handleDialogOpened();
    // Credits that are already open stay as they are, with their one exit listener.
    if (_credits)
        return;
    _credits = make<ui::CreditsDialogBox>(_hudLayer.get());
    _credits->show();
    _credits->draw();
    ui::centreOnStage(*_credits);
    _credits->addEventListener(GameEvent::EXIT, {this, &MapHUD::handleCreditsClosed});
}

void MapHUD::handleCreditsClosed() {
    destroyAndReset(_credits);
    handleDialogClosed();
}

void MapHUD::handleDialogOpened() {
    _bar->hideControls();
    _pans->hideButtons();
    unshowNode();
}

void MapHUD::handleDialogClosed() {
    // Asked anew each time, so the workshop button appears once a first campaign map is completed.
    _bar->showControls(completedCampaignMaps() > 0);
    _pans->showButtons();
}

} // namespace ks::maps
