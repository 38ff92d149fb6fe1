/*
 * Lets a faint picture drift across the screen in an endless loop: drift places it and starts the
 * motion, a delayed call starts fadeOut, and the end of that fade calls drift again.
 */
#include "classic/game2/menus/DriftingMap.h"

#include "classic/game2/GameContext.h"
#include "math/MathEx.h"
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

using math::MathEx;

constexpr Rectangle ROAMING_AREA{290, 170, 505, 195};
constexpr double GREATEST_TILT = 15, LEAST_SCALE = 1.2, GREATEST_SCALE = 1.3;
constexpr double OPACITY = 0.4;
constexpr double UNITS_PER_SECOND = 20;
constexpr Seconds SHORTEST_DRIFT = 7.5, FADE = 1;

Point anyPlace() {
    return {ROAMING_AREA.x + MathEx::randRange(0, ROAMING_AREA.width),
            ROAMING_AREA.y + MathEx::randRange(0, ROAMING_AREA.height)};
}

} // namespace

DriftingMap::DriftingMap(std::shared_ptr<GameContext> context, std::shared_ptr<DisplayObject> picture)
    : context(std::move(context)), picture(std::move(picture)) {}

void DriftingMap::setUp() {
    Object::setUp();
    picture->setAlpha(0);
    drift();
}

void DriftingMap::tearDown() {
    // Both the tweens and the delayed call must go, as either would restart the loop on an object
    // that has been torn down.
    context->tweener().killTweensOf(picture);
    context->caller().removeCall({this, &DriftingMap::fadeOut});
    Object::tearDown();
}

void DriftingMap::drift() {
    // The picture is fully transparent at this point, so the jump to a new place, tilt and size is
    // not seen.
    picture->setRotation(MathEx::randRange(-GREATEST_TILT, GREATEST_TILT));
    picture->setPosition(anyPlace());
    picture->setScale(MathEx::randRange(LEAST_SCALE, GREATEST_SCALE));

    const Point target = anyPlace();
    // A path of 300 units takes 15 seconds; one of 100 would take 5 and is slowed to 7.5.
    const Seconds time =
        std::max(SHORTEST_DRIFT, MathEx::distancePoints(picture->position(), target) / UNITS_PER_SECOND);
    context->tweener().to(picture, FADE, {.alpha = OPACITY}, {.ease = Ease::linear});
    context->tweener().to(picture, time, {.x = target.x, .y = target.y}, {.ease = Ease::linear});
    // Starts the fade one second before the motion ends, so both finish together.
    context->caller().addCall((time - FADE) * MILLIS_PER_SECOND, {this, &DriftingMap::fadeOut});
}

void DriftingMap::fadeOut() {
    context->tweener().to(picture, FADE, {.alpha = 0},
                          {.ease = Ease::linear, .onComplete = {this, &DriftingMap::drift}});
}

} // namespace ks::classic::game2
