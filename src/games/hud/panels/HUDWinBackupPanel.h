#pragma once

#include "games/hud/panels/ResultPanel.h"

namespace ks::games {

/// Closes a level that was won with reinforcements. There are no medals for that: it counts up how much of the castle
/// is gone, from the level's best so far.
class HUDWinBackupPanel : public ResultPanel {
public:
    using ResultPanel::ResultPanel;

    /// More than nine tenths.
    static bool isDemolition(double share);

    void show() override;
    void draw() override;

    /// The share shown, from 0 to 1.
    double percent = 0;

protected:
    void addChildren() override;

private:
    void count();
    void followCastle();

    std::shared_ptr<ui::DialogBack> _winBack;
    std::shared_ptr<MovieClip> _crown;
    std::shared_ptr<Label> _percentLabel;
};

} // namespace ks::games
