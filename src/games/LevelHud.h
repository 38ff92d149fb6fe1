#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Time.h"

namespace ks::engine {
class HUDRenderer;
}

namespace ks::games {

/// What the level screen asks of its HUD. This base is no HUD at all: it shows nothing and takes no input.
class LevelHud {
public:
    virtual ~LevelHud() = default;

    /// The HUD's place in the view's tree, through which the screen hears its `HUDEvent`s, invalidates it and
    /// destroys it.
    virtual engine::HUDRenderer* node() { return nullptr; }

    /// True over a control, and everywhere while a panel is up. The point is on the stage.
    virtual bool hitTest(Point) const { return false; }

    virtual void onMouseDownEvent() {}
    virtual void onMouseUpEvent() {}
    virtual void onKeyUpEvent(int /*keyCode*/) {}
    virtual void unshowViewingState() {}

    virtual void onCallForBackup() {}
    virtual void onCancelBackup() {}
    virtual void onSendBackup(Seconds /*flightTime*/) {}
    virtual void onUseBackup() {}

    virtual void showWin() {}
    virtual void showLose() {}

    /// The edges of a cannon's aiming fan, which `onMouseDownEvent` works out.
    double mouseDownMinWedgeAngle = 0;
    double mouseDownMaxWedgeAngle = 0;
};

} // namespace ks::games
