#pragma once

#include "games/hud/HudPart.h"

namespace ks::games {

class HUDProjectile;

/// The row of ammunition at the top left, chosen from by click or by digit key.
class AmmunitionBar : public HudPart {
public:
    using HudPart::HudPart;

    void refresh();
    /// The bottom right one.
    Point corner() const;
    bool covers(Point point) const { return point.x < corner().x && point.y < corner().y; }
    /// The highest place that is clear of the row, for something whose left edge is at `left`.
    double clearTop(double left) const { return MARGIN + (corner().x > left ? corner().y : 0); }
    void handleKey(int keyCode);
    /// After a restart of a campaign level, chooses what was chosen in it last.
    void restoreSelection();

private:
    /// Outlives the level.
    struct LastChoice {
        int selectedProjectileIndex = -1;
        std::string selectedProjectileLevel;
    };

    void addButton();
    void select(int index);

    std::vector<std::shared_ptr<HUDProjectile>> _projectiles;
};

} // namespace ks::games
