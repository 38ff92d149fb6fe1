#pragma once

#include "games/hud/HudPart.h"

#include <array>

namespace ks::games {

class HUDConsumable;

/// What stays at the edges all through a level: the buttons, the score, the shot count and, once the ammunition is
/// gone, the countdown.
class HudControls : public HudPart {
public:
    using HudPart::HudPart;

    void layOut();
    /// Once a frame.
    void update();
    /// The corners that hold buttons count as a whole, whether or not those are shown.
    bool covers(Point point) const;

    /// The shot count gives its place at the top to the king and to the list of medals.
    void hideShotCount();
    void showShotCount(bool dropIn);

protected:
    void setUp() override;

private:
    std::shared_ptr<MovieClip> addCornerButton(std::string_view symbol, std::string name, std::string toolTip,
                                               const Callback<>& onClick);
    void updateCountdown();

    /// From right to left.
    std::array<std::shared_ptr<MovieClip>, 4> _buttons;
    std::shared_ptr<HUDConsumable> _backupBtn;
    std::shared_ptr<Label> _shots;
    std::shared_ptr<Label> _score;
    std::shared_ptr<MovieClip> _countDown;
    std::shared_ptr<MovieClip> _countDownRetryBtn;
    double _rollingScore = 0;
};

} // namespace ks::games
