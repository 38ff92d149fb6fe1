#pragma once

#include "engine/inputs/MouseInput.h"
#include "game/ButtonLatch.h"
#include "platform/display/InputEvents.h"

namespace ks::inline platform {
class Stage;
}

namespace ks::engine {

/// The mouse of a `StageKernel`. The button follows the stage's events; the position is sampled once a frame.
class StageMouseInput : public MouseInput {
public:
    void init(Kernel& kernel) override;
    /// Disarms both latches, so the first press afterwards is not reported by `isDownOnce`.
    void reset() override;
    void update(Millis dt) override;

    bool isDown() const override { return _button.isDown(); }
    bool isUp() const override { return !_button.isDown(); }
    bool isDownOnce() override { return _button.downOnce(); }
    bool isUpOnce() override { return _button.upOnce(); }
    Millis mouseDownTime() const { return _downTime; }

    double x() const override { return _position.x; }
    double y() const override { return _position.y; }
    Point position() const { return _position; }
    Point prevPosition() const { return _prevPosition; }
    /// In stage units a frame.
    Point velocity() const { return _position - _prevPosition; }
    /// Summed since the last update.
    double wheelDelta() const override { return _wheelDelta; }

private:
    void onMouse(const MouseEvent& event);

    game::ButtonLatch _button = game::ButtonLatch::disarmed();
    Point _position;
    Point _prevPosition;
    double _wheelDelta = 0;
    Millis _downTime = 0;
    WeakRef<Stage> _stage;
};

} // namespace ks::engine
