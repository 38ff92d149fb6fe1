/*
 * Moves the ground sideways by whole columns, either at once through `setCurColumn` or with a
 * tween through `panTo`. Both keep `_curColumn` as the column that is shown or being moved to.
 */
#include "maps/dynamics/MapBackground.h"

#include "engine/display/EntityRenderer.h"
#include "engine/dynamics/MetaData.h"
#include "platform/host/Cursors.h"
#include "platform/tween/Tweener.h"

namespace ks::maps {

void MapBackground::defineClass() {
    engine::MetaData::beginEntityDef<MapBackground, Entity>()
        .definePrototypeProperty("bounds", &MapBackground::bounds)
        .definePrototypeProperty("curColumn", &MapBackground::_curColumn)
        .definePrototypeProperty("columns", &MapBackground::columns);
}

void MapBackground::tearDown() {
    Cursors::current().select(Cursors::AUTO);
    MapEntity::tearDown();
}

void MapBackground::activate() {
    MapEntity::activate();
    // The prototype writes `_curColumn` without moving anything, so the position is worked out
    // here.
    setCurColumn(_curColumn);
}

void MapBackground::setCurColumn(int column) {
    if (column < 0 || column >= columns)
        return;
    _curColumn = column;
    // Column 2 of a ground with bounds 800 wide puts `x` at -1600.
    x = -column * bounds.width;
    // Setting `prevX` too leaves the renderer no distance to glide over, so the jump is immediate.
    if (auto* shown = renderer())
        shown->x = shown->prevX = x;
}

void MapBackground::panRight(Seconds duration, const Callback<>& onComplete) {
    if (canPanRight())
        panTo(_curColumn + 1, duration, onComplete);
}

void MapBackground::panLeft(Seconds duration, const Callback<>& onComplete) {
    if (canPanLeft())
        panTo(_curColumn - 1, duration, onComplete);
}

void MapBackground::panTo(int column, Seconds duration, const Callback<>& onComplete) {
    // Changes before the tween starts, so `canPanLeft` and `canPanRight` already answer for the
    // target column during the movement.
    _curColumn = column;
    Tweener::main().animate(this, duration, {TweenTrack::of("x", x, -column * bounds.width)},
                            {.ease = Ease::quadInOut, .onComplete = onComplete});
}

} // namespace ks::maps
