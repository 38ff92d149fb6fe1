#pragma once

#include "games/hud/HudPart.h"

namespace ks::games {

class HUDLosePanel;
class ResultPanel;

/// The end of a level: the king's last words, the panel and the music. A loss can still turn into a win.
class LevelEnding : public HudPart {
public:
    /// Reads the music of both endings now, while the level opens: the longest tune takes several milliseconds.
    explicit LevelEnding(GameHud& hud);

    void showWin();
    void showLose();
    bool showsPanel() const { return _win || _lose; }

protected:
    void tearDown() override;

private:
    void congratulate();
    void showWinDialogBox();
    void showLosePanel();
    /// In this play or an earlier one: every medal, or with reinforcements a demolition.
    bool isPerfect() const;

    std::shared_ptr<ResultPanel> _win;
    std::shared_ptr<HUDLosePanel> _lose;
};

} // namespace ks::games
