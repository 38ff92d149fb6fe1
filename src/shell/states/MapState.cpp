/*
 * Shows the map and turns its requests into levels, cutscenes and changes of screen. The request
 * handlers leave the level and its area in `flow`, where `GameState` finds them after the change.
 */
#include "shell/states/MapState.h"

#include "common/Global.h"
#include "common/campaign/MapsData.h"
#include "debug/Debug.h"
#include "maps/Map.h"
#include "shell/CampaignProgress.h"
#include "shell/Music.h"
#include "shell/ScreenFlow.h"

namespace ks::shell {

using common::Global;
using debug::Debug;

void MapState::start() {
    Music::loop(Music::MAP);
    map = show(make<maps::Map>());
    map->init();
    on(GameEvent::LEVEL, {this, &MapState::playLevel});
    on(GameEvent::CUTSCENE, {this, &MapState::playCutscene});
    restartOn(GameEvent::RESET);
    changeOn(GameEvent::BACK, ScreenKey::MENU);
    changeOn(GameEvent::SPECIAL, ScreenKey::KINGDOM);
    changeOn(GameEvent::EDIT, ScreenKey::EDITOR);
}

void MapState::update() {
    map->update();
}

void MapState::complete() {
    map = nullptr;
    ScreenState::complete();
    Global::lastCompletedNode().clear();
    // On the way to a level the tune is left playing, because `GameState::handOverMusic` fades it
    // when the game reports its start.
    if (!nextIsOneOf({ScreenKey::GAME, ScreenKey::MAP, ScreenKey::KINGDOM}))
        Music::fadeOut(Music::MAP);
}

void MapState::playLevel(GameEvent& request) {
    // Set before the level is played, since `GameState` records the completion with `curMap`. When
    // no map is found, the one before stays.
    if (auto area = Global::mapsData().getMap(request.params["mapName"].textOr("")))
        flow.curMap = std::move(area);
    // Without a level, whether unnamed or not found, no change is made and the player stays on the
    // map.
    if (!request.params["levelName"].isText())
        Debug::error("Failed to play level. No level specified.");
    else if (auto level = levelToPlay(request.params["levelName"].toText()))
        flow.playLevel(std::move(level));
}

void MapState::playCutscene(GameEvent& request) {
    if (request.params["cutscene"].isText())
        flow.playCutscene(request.params["cutscene"].toText(), ScreenKey::MAP);
    else
        Debug::error("Failed to play cutscene. No cutscene specified.");
}

} // namespace ks::shell
