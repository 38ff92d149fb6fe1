#pragma once

#include "platform/display/Sprite.h"

#include <map>
#include <string>

namespace ks::game {
class GameEvent;
}

namespace ks::maps {

class MapHUD;
class MapViewer;

/// The world map screen: one area at a time, under the HUD. The shell makes a new one at every visit, and hears from it
/// through `GameEvent`s: LEVEL, with "levelName" and "mapName", and BACK.
class Map : public Sprite {
public:
    /// Shows the saved area, or else the campaign's island. Only the first call counts.
    void init();
    /// Once a frame.
    void update();

    // The area that is shown already changes nothing. A pan makes its area current at once, and slides for a second.
    void showMap(std::string_view name);
    void panRightToMap(std::string_view name, const Callback<>& onComplete = {});
    void panLeftToMap(std::string_view name, const Callback<>& onComplete = {});

    // These send RESET, SPECIAL and EDIT.
    void restart();
    void gotoKingdom();
    void gotoEditor();

    MapHUD* hud() const { return _hud.get(); }
    MapViewer* curMap() const { return _curMap.get(); }

protected:
    void tearDown() override;

private:
    std::shared_ptr<MapViewer> viewerOf(std::string_view name);
    void makeCurrent(const std::shared_ptr<MapViewer>& viewer);
    /// `side` is 1 when the area comes in from the right, and -1 from the left.
    void panToMap(std::string_view name, int side, const Callback<>& onComplete);

    void handleExit();
    void handlePlay(game::GameEvent& event);
    void handleResize();

    std::shared_ptr<MapHUD> _hud;
    std::shared_ptr<MapViewer> _curMap;
    /// Every area that has been shown during this visit.
    std::map<std::string, std::shared_ptr<MapViewer>, std::less<>> mapViewers;
};

} // namespace ks::maps
