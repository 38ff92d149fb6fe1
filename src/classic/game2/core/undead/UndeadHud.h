#pragma once

#include "classic/game2/core/hud/LevelHud.h"

#include <span>
#include <string>

namespace ks::classic::game2 {

class UndeadGame;

/// The HUD of an undead day: the day, kills and gold, and a slot for each projectile of the mode.
/// While it lives, the root finds it as the context's `undeadHud`.
class UndeadHud : public LevelHud {
public:
    explicit UndeadHud(UndeadGame& game);

    void init(std::span<const std::string> owned, unsigned day = 1);
    /// One press of the back key. The first asks the root for the main menu; after that, or after the menu button,
    /// it is true, and the root should leave at once.
    bool exitUndeadSteps();
    void handleMenuClick();

    /// Makes that projectile's picture glow.
    void setProjectileIndex(int index);
    void updateText();
    /// Whether a press at the point belongs to the HUD.
    bool containsXY(Point point) { return point.y > STRIP_TOP || menuClaims(point); }

    bool menuExiting = false;

protected:
    void tearDown() override;

private:
    void onProjectileChosen(int index);

    UndeadGame& game;
    std::shared_ptr<DisplayObject> curProjMovie;
};

} // namespace ks::classic::game2
