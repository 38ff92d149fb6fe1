#pragma once

#include "games/hud/HudPart.h"

namespace ks::games {

/// What tells the player's three states apart: a prompt while viewing, a tab that cancels the shot while aiming, and
/// black bars while a shot is in the air.
class StateCues : public HudPart {
public:
    using HudPart::HudPart;

    void showViewingState();
    void unshowViewingState();
    void showAimingState();
    void unshowAimingState();
    void showFiringState();
    void unshowFiringState();

    /// The tab shows a cross while there is a shot to take back, and otherwise the castle that it leads back to.
    void swapCancelShotPicture();
    bool covers(Point point) const { return _cancelShot && _cancelShot->hitTestPoint(point, true); }

private:
    /// Takes the object out of its field, and destroys it when it has left the stage.
    template <class T>
    static void slideAway(std::shared_ptr<T>& field, Seconds time, const TweenValues& to) {
        const std::shared_ptr<T> object = std::exchange(field, nullptr);
        setLive(*object, false);
        slide(*object, time, to, {object, &Object::destroy});
    }

    std::shared_ptr<MovieClip> addBar(double from, double to);
    void slideCancelShotIn(bool showsCross);

    std::shared_ptr<Label> _clickToAim;
    std::shared_ptr<MovieClip> _cancelShot;
    std::shared_ptr<MovieClip> _topBar;
    std::shared_ptr<MovieClip> _bottomBar;
};

} // namespace ks::games
