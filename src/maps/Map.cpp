/*
 * Shows one map area at a time in its own viewer, with the HUD above, and turns HUD events into
 * game events for the owner. An area's viewer is built on first use and kept until teardown, so a
 * return to the area reuses it. Both a plain switch and a pan go through makeCurrent, which
 * records the area as the saved one; a pan then adds two tweens. init must come first, because
 * makeCurrent uses the HUD.
 */
#include "maps/Map.h"

#include "common/Global.h"
#include "common/campaign/MapData.h"
#include "common/campaign/MapsData.h"
#include "game/GameEvent.h"
#include "maps/MapViewer.h"
#include "maps/hud/MapHUD.h"
#include "platform/tween/Tweener.h"

namespace ks::maps {
namespace {

using common::Global;
using game::GameEvent;

constexpr std::string_view FIRST_AREA = "grassland";

double viewHeight() {
    return Global::HEIGHT() - MapHUD::BAR_HEIGHT;
}

} // namespace

void Map::init() {
    // The HUD doubles as the sign that init has run.
    if (_hud || isDestroyed())
        return;
    // Until the intro has been played, the unlocked list is cut back to the first area alone.
    if (!Global::playedMapIntro())
        Global::mapsData().curUnlockedMaps.assign(1, utils::StringCryptor(FIRST_AREA));

    _hud = make<MapHUD>(this, this);
    _hud->addEventListener(MapHUD::EXIT, {this, &Map::handleExit});
    _hud->addEventListener(MapHUD::PLAY, {this, &Map::handlePlay});

    const std::string saved = Global::savedMapArea();
    showMap(Global::mapsData().getMap(saved) ? saved : Global::LEVEL_GROUP_CAMPAIGN);
    Global::onResize() = {this, &Map::handleResize};
}

void Map::tearDown() {
    // A map that was never initialised has set none of this shared state, so it leaves it alone.
    if (_hud) {
        Global::mapsData().curUnlockedMaps.clear();
        Global::unshowToolTip();
        Global::onResize() = {};
    }
    _curMap = nullptr;
    for (const auto& [name, viewer] : std::exchange(mapViewers, {}))
        viewer->destroy();
    destroyAndReset(_hud);
    Sprite::tearDown();
}

void Map::update() {
    if (_curMap)
        _curMap->update();
}

std::shared_ptr<MapViewer> Map::viewerOf(std::string_view name) {
    auto& viewer = mapViewers[std::string(name)];
    if (!viewer)
        viewer = make<MapViewer>(this, name, Global::WIDTH(), viewHeight());
    return viewer;
}

void Map::makeCurrent(const std::shared_ptr<MapViewer>& viewer) {
    _curMap = viewer;
    viewer->setSize(Global::WIDTH(), viewHeight());
    // A viewer is blank, and has no width to slide by, until its first update.
    viewer->update();
    addChild(viewer);
    // Adding the HUD after the viewer keeps it on top of the new area.
    addChild(_hud);
    Global::setSavedMapArea(viewer->mapName());
    _hud->onMapAreaChange();
}

void Map::showMap(std::string_view name) {
    const auto viewer = viewerOf(name);
    if (viewer == _curMap)
        return;
    if (_curMap)
        _curMap->removeFromParent();
    viewer->setX(0);
    makeCurrent(viewer);
}

void Map::panRightToMap(std::string_view name, const Callback<>& onComplete) {
    panToMap(name, 1, onComplete);
}

void Map::panLeftToMap(std::string_view name, const Callback<>& onComplete) {
    panToMap(name, -1, onComplete);
}

void Map::panToMap(std::string_view name, int side, const Callback<>& onComplete) {
    const auto outgoing = _curMap;
    const auto incoming = viewerOf(name);
    if (incoming == outgoing)
        return;
    makeCurrent(incoming);
    outgoing->setX(0);
    // With side 1 and areas 800 wide, the new one starts at 800 and the old one ends at -800. With
    // side -1 the signs swap.
    incoming->setX(side > 0 ? outgoing->width() : -incoming->width());

    const auto arrive = [this, left = outgoing.get(), onComplete] {
        // After a pan from A to B and straight back, A can be current again when the first slide
        // ends, and must then stay on the stage.
        if (left != curMap())
            left->removeFromParent();
        onComplete();
    };
    Tweener& tweener = Tweener::main();
    tweener.to(outgoing, MapHUD::PAN_TIME, {.x = -side * outgoing->width()}, {.ease = Ease::quadInOut});
    tweener.to(incoming, MapHUD::PAN_TIME, {.x = 0}, {.ease = Ease::quadInOut, .onComplete = {this, arrive}});
}

// An area with a parent goes back to that parent; from one without, BACK leaves the map screen.
void Map::handleExit() {
    if (_curMap && _curMap->mapData && !_curMap->mapData->getParentMap().empty())
        showMap(_curMap->mapData->getParentMap());
    else
        dispatchEvent(GameEvent(GameEvent::BACK));
}

void Map::handlePlay(GameEvent& event) {
    dispatchEvent(GameEvent(
        GameEvent::LEVEL, Value::record({{"levelName", event.params["levelName"]}, {"mapName", _curMap->mapName()}})));
}

void Map::handleResize() {
    _hud->draw();
    if (_curMap)
        _curMap->setSize(Global::WIDTH(), viewHeight());
}

void Map::restart() {
    dispatchEvent(GameEvent(GameEvent::RESET));
}

void Map::gotoKingdom() {
    dispatchEvent(GameEvent(GameEvent::SPECIAL));
}

void Map::gotoEditor() {
    dispatchEvent(GameEvent(GameEvent::EDIT));
}

} // namespace ks::maps
