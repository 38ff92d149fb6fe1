#pragma once

#include "platform/display/Sprite.h"

namespace ks::inline platform {
class MovieClip;
}
namespace ks::ui {
class RankIcon;
}

namespace ks::maps {

/// The bar along the bottom of the map, with the player's rank and the buttons, and their tooltips. The HUD owns it.
class MapBar : public Sprite {
public:
    struct Actions {
        Callback<> back;
        Callback<> credits;
        Callback<> workshop;
    };

    explicit MapBar(Actions actions) : actions(std::move(actions)) {}

    void layOut();
    /// The bar itself always shows.
    void hideControls();
    void showControls(bool withWorkshop);
    /// Decides what the back button's tooltip says.
    void setLeadsToMenu(bool toMenu) { leadsToMenu = toMenu; }

protected:
    void setUp() override;

private:
    std::shared_ptr<MovieClip> addButton(std::string_view symbol, std::string name, const Callback<>& onClick);
    void explain(DisplayObject& control, const Callback<>& showToolTip);

    Actions actions;
    bool leadsToMenu = true;
    std::shared_ptr<MovieClip> _base;
    std::shared_ptr<Sprite> _controls;
    std::shared_ptr<ui::RankIcon> _rankIcon;
    std::shared_ptr<MovieClip> _back;
    std::shared_ptr<MovieClip> _settings;
    /// Holds a place for a feature to come; its clip hides itself.
    std::shared_ptr<MovieClip> _empireBtn;
    std::shared_ptr<MovieClip> _vehicleBtn;
};

} // namespace ks::maps
