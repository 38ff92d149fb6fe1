#pragma once

#include "games/hud/panels/HudPanel.h"

#include <algorithm>
#include <array>

namespace ks::ui {
class RankIcon;
}

namespace ks::games {

/// The player's rank, and how many medals the next one takes. It starts from the medals that are on record, and its
/// owner counts in those of this play.
class HUDRankPanel : public Component {
public:
    using Component::Component;

    int medals() const { return _medals; }
    void setMedals(int medals);
    void incMedals() { setMedals(_medals + 1); }
    void decMedals() { setMedals(_medals - 1); }

    bool willLevelUp(int more = 1) const;
    /// Counts one medal, with a flash.
    void showLevelUp(const Callback<>& onDone = {});

    void draw() override;

protected:
    void addChildren() override;

private:
    void revealNewRank(const Callback<>& onDone);

    int _medals = 0;
    std::shared_ptr<ui::RankIcon> _icon;
    std::array<std::shared_ptr<MovieClip>, 2> _starBursts;
    std::shared_ptr<Label> _rank;
    std::shared_ptr<Label> _total;
    std::shared_ptr<MovieClip> _coin;
    std::shared_ptr<Label> _next;
};

} // namespace ks::games
