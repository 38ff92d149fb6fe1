#pragma once

#include "classic/game1/Context.h"

namespace ks::classic::game1 {

/// The world's layer of a battle, whose own transform is the camera. The camera has two views and never follows a
/// projectile; a move takes over from one that is still running.
class PlayArea : public Sprite {
public:
    /// The view of the castle in which a battle opens, and in which the editors build.
    static constexpr double OPENING_Y = 230;
    static constexpr double DIZERO_VIEW_SCALE = 0.6;
    static constexpr Seconds SLOW_MOVE = 2;

    explicit PlayArea(ContextPtr context) : context(std::move(context)) {}

    /// The opening shot: rests on the castle, then travels to the trebuchet.
    void cameraDizeroToTrebuchet(Seconds delay, const Callback<>& onArrival);
    void cameraTrebuchetToDizero();
    void cameraBack(const Callback<>& onArrival);

    /// 0 at the trebuchet, 1 at the castle.
    double wayToDizero() const { return x() / dizeroViewX(); }

private:
    /// Puts the castle's origin at the left edge.
    double dizeroViewX() const;
    void moveToTrebuchet(Seconds time, Seconds delay, const Callback<>& onArrival);

    ContextPtr context;
};

} // namespace ks::classic::game1
