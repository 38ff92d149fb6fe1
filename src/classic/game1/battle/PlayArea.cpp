/*
 * Moves the camera by tweening the layer's own position and scale. The trebuchet's view is the
 * untransformed layer, and the castle's is shifted left and shrunk.
 */
#include "classic/game1/battle/PlayArea.h"

#include "platform/tween/Tweener.h"

namespace ks::classic::game1 {
namespace {

constexpr double DIZERO_VIEW_Y = 180;
constexpr Seconds QUICK_MOVE = 0.5;

} // namespace

double PlayArea::dizeroViewX() const {
    // The shift is scaled too: a castle at 1000 is drawn at 600, so the layer moves to -600.
    return -context->rules.dizeroX * DIZERO_VIEW_SCALE;
}

void PlayArea::cameraDizeroToTrebuchet(Seconds delay, const Callback<>& onArrival) {
    setPosition(dizeroViewX(), OPENING_Y);
    setScale(DIZERO_VIEW_SCALE);
    moveToTrebuchet(SLOW_MOVE, delay, onArrival);
}

void PlayArea::cameraTrebuchetToDizero() {
    // The two tweens share no property and run together: height and scale settle in half a second,
    // the sideways travel takes two.
    context->tweener().to(this, SLOW_MOVE, {.x = dizeroViewX()}, {.ease = Ease::quadInOut});
    context->tweener().to(this, QUICK_MOVE, {.y = DIZERO_VIEW_Y, .scale = DIZERO_VIEW_SCALE},
                          {.ease = Ease::quadInOut});
}

void PlayArea::cameraBack(const Callback<>& onArrival) {
    moveToTrebuchet(QUICK_MOVE, 0, onArrival);
}

void PlayArea::moveToTrebuchet(Seconds time, Seconds delay, const Callback<>& onArrival) {
    context->tweener().to(this, time, {.x = 0, .y = 0, .scale = 1},
                          {.delay = delay, .ease = Ease::quadInOut, .onComplete = onArrival});
}

} // namespace ks::classic::game1
