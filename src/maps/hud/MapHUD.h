#pragma once

#include "engine/dynamics/WeakRef.h"
#include "engine/events/HUDEvent.h"
#include "game/GameEvent.h"
#include "platform/widgets/Component.h"

namespace ks::inline platform {
class KeyboardEvent;
}
namespace ks::common {
class Level;
class MapData;
} // namespace ks::common
namespace ks::ui {
class CreditsDialogBox;
}

namespace ks::maps {

class AreaNamePlate;
class LevelNode;
class Map;
class MapBar;
class MapLevelDialogBox;
class MapLevelInfoPanel;
class PanControls;
class VehicleDialog;

/// Everything that lies over the map: its controls, and the panels that it opens, at most one of each kind. It also
/// greets a new player, and presents a newly earned part of the vehicle. The `Map` owns it.
class MapHUD : public Component {
public:
    static constexpr game::GameEvent::Type EXIT{engine::HUDEvent::EXIT};
    /// With the parameter "levelName".
    static constexpr game::GameEvent::Type PLAY{engine::HUDEvent::PLAY};
    static constexpr double BAR_HEIGHT = 45;
    static constexpr Seconds PAN_TIME = 1;

    MapHUD(DisplayObjectContainer* parent, Map* map);

    void onMapAreaChange();

    /// Shows the castle's card beside it, unless a level dialog is open.
    void showNode(const LevelNode& node);
    void unshowNode();
    void showLevelDialogBox(std::shared_ptr<common::Level> level);
    void unshowLevelDialogBox();
    bool dialogOpened() const { return _levelDialogBox != nullptr; }

    void draw() override;

protected:
    void init() override;
    void addChildren() override;
    void tearDown() override;

private:
    const common::MapData* area() const;

    void showIntro();
    void continueIntro();
    void showVehicle();
    void handleVehicleClosed();
    void showCredits();
    void handleCreditsClosed();
    void handleLevelDialogExit();
    void handleLevelDialogPlay(game::GameEvent& event);
    /// These hide and show the controls. They keep no count of the dialogs.
    void handleDialogOpened();
    void handleDialogClosed();
    /// U hides the area's name and I brings it back, for taking pictures.
    void removeName(KeyboardEvent& event);

    engine::WeakRef<Map> _map;
    std::shared_ptr<Sprite> _hudLayer;
    std::shared_ptr<MapBar> _bar;
    std::shared_ptr<AreaNamePlate> _namePlate;
    std::shared_ptr<PanControls> _pans;

    std::shared_ptr<MapLevelInfoPanel> _levelInfo;
    std::shared_ptr<MapLevelDialogBox> _levelDialogBox;
    std::shared_ptr<VehicleDialog> _vehicle;
    std::shared_ptr<ui::CreditsDialogBox> _credits;
};

} // namespace ks::maps
