#pragma once

#include "classic/game2/polytween/Emitter.h"
#include "platform/core/Geometry.h"

#include <functional>
#include <optional>

namespace ks::classic::game2::polytween {

/// Emits from one point within a cone of directions. The cone can spin and the point can follow something.
class PointEmitter : public Emitter {
public:
    explicit PointEmitter(double x = 0, double y = 0) { setTo(x, y); }

    /// Degrees: 0 points along +x and 90 down.
    double angle = 0, angleRange = 0;
    /// Degrees a second.
    double spin = 0;
    /// Asked after each step where the emitter belongs.
    std::function<std::optional<Point>()> followObject;

    void update(Ms step, double seconds) override;
    void paint(Graphics& canvas) const override;
    void setProperty(std::string_view name, double value) override;

    /// Outlines a slice of a circle. The angles are in degrees.
    static void paintWedge(Graphics& canvas, double x, double y, double radius, double sweep, double start = 0);

protected:
    void emitOne(ParticleSystem& system) override;
    double drawDirection(ParticleSystem& system) const;
    void paintCone(Graphics& canvas) const;
};

} // namespace ks::classic::game2::polytween
