#pragma once

#include "classic/game2/core/hud/LevelHud.h"

#include <optional>
#include <span>
#include <string>

namespace ks::classic::game2 {

class Game;

/// The HUD of a castle: its name, the kills and shots, the projectile wheel, and the panels for bombs.
/// It changes nothing itself, but asks the game.
class GameHud : public LevelHud {
public:
    explicit GameHud(Game& game);

    /// `showBack` offers the way back instead of the map and menu buttons.
    void init(bool showBack, std::span<const std::string> allowed);
    /// A web address turns the author's line into a link.
    void setPlayerLink(std::string_view link);

    void showShotsPanel(bool immediate = false) { setShotsPanelShown(true, immediate); }
    void unshowShotsPanel(bool immediate = false) { setShotsPanelShown(false, immediate); }
    void showDetonatePanel(bool immediate = false) { detonatePanel->setShown(true, immediate); }
    void unshowDetonatePanel(bool immediate = false) { detonatePanel->setShown(false, immediate); }
    void showParachuteText(bool immediate = false) { parachuteText->setShown(true, immediate); }
    void unshowParachuteText(bool immediate = false) { parachuteText->setShown(false, immediate); }
    void openWheel(bool immediate = false) { wheel->setShown(true, immediate); }
    void closeWheel(bool immediate = false) { wheel->setShown(false, immediate); }
    /// The shots panel and the wheel together.
    void showAimingControls();
    void hideAimingControls();

    /// Shows the projectile as loaded, and turns the wheel to it.
    void setProjectileIndex(int index);
    void updateText();
    /// Whether a press at the point belongs to the HUD.
    bool containsXY(Point point);

private:
    void wireButtons(bool showBack);
    void showGoldTarget();
    void setShotsPanelShown(bool shown, bool immediate);
    void rotateWheel(int section, bool immediate = false);
    void onProjectileChosen(int index);
    void onDetonate();
    void openPlayerLink();

    Game& game;
    std::optional<SlidingPanel> shotsPanel, detonatePanel, parachuteText, wheel;
    int curWheelSection = 0;
    int projectileIndex = 0;
    std::string playerLink;
};

} // namespace ks::classic::game2
