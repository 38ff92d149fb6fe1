#pragma once

#include "games/hud/panels/HudPanel.h"

namespace ks::common {
class Level;
}

namespace ks::games {

class Player;

/// What the two panels of a won level share: the level's name, the buttons beneath, and a stamp at the end.
class ResultPanel : public HudPanel {
public:
    /// Only the campaign has a `level`.
    ResultPanel(DisplayObjectContainer* parent, std::shared_ptr<Player> player, std::shared_ptr<common::Level> level,
                Callback<> onRetry, Callback<> onContinue);

    /// Starts the opening. Called once.
    virtual void show() = 0;

protected:
    static constexpr double WIDTH = 430;
    static constexpr double GAP = 5;

    void tearDown() override;

    std::shared_ptr<Label> addName(DisplayObjectContainer& holder, double top) const;
    /// Hidden. They end the panel, and so give it its height.
    void addButtons(double top);
    void showButtons(const Callback<>& onShown);
    /// A resounding stamp also shakes the panel. Either saves the campaign.
    void stamp(std::string_view symbol, Point position, bool resounding);

    std::shared_ptr<Player> _player;
    std::shared_ptr<common::Level> _level;
    std::shared_ptr<MovieClip> _retryBtn;
    std::shared_ptr<MovieClip> _continueBtn;

private:
    void shake();

    Callback<> _onRetry;
    Callback<> _onContinue;
};

} // namespace ks::games
