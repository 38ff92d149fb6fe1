#pragma once

#include "games/hud/panels/ResultPanel.h"

namespace ks::games {

class HUDRankPanel;
class ObjectiveList;

/// Closes a level that was won without reinforcements. Score, rank and medals open one after the other; then the new
/// medals are awarded one by one, and a stamp says whether all of the level's are held.
class HUDWinDialogBox : public ResultPanel {
public:
    using ResultPanel::ResultPanel;

    void show() override;
    void draw() override;

protected:
    void addChildren() override;
    void tearDown() override;

private:
    void openRank();
    void openObjectives();
    void openButtons();
    /// Goes on from that objective, with so many medals of the level counted.
    void countMedals(size_t index, size_t held);
    void showMedal(size_t index);
    void finish(bool allHeld);

    std::shared_ptr<ui::DialogBack> _winBack;
    std::shared_ptr<Label> _score;
    std::shared_ptr<Label> _shots;
    std::shared_ptr<ui::DialogBack> _rankBack;
    std::shared_ptr<HUDRankPanel> _rank;
    std::shared_ptr<ui::DialogBack> _objBack;
    std::shared_ptr<ObjectiveList> _objectives;
};

} // namespace ks::games
