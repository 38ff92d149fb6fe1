/*
 * Declares the map's state, whose handlers turn the map's requests into a level or a cutscene.
 */
#pragma once

#include "shell/states/ScreenState.h"

namespace ks::maps {
class Map;
}

namespace ks::shell {

/// The world map.
class MapState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void start() override;
    void update() override;
    void complete() override;

private:
    void playLevel(GameEvent& request);
    void playCutscene(GameEvent& request);

    // What `show` returned, typed for `update`; `complete` drops it.
    std::shared_ptr<maps::Map> map;
};

} // namespace ks::shell
