#pragma once

#include "classic/game2/polytween/PointEmitter.h"

namespace ks::classic::game2::polytween {

/// Emits from random points of a line through its position. The points cover half of the line's nominal length.
class LineEmitter : public PointEmitter {
public:
    explicit LineEmitter(double x = 0, double y = 0, double length = 100, double rotation = 0,
                         double rotationOffset = 0.5);

    double length;
    /// Degrees, and degrees a second.
    double rotation, angVel = 0;
    /// Where the position lies among those points: 0 at their start, 1 at their end.
    double rotationOffset;

    void update(Ms step, double seconds) override;
    void paint(Graphics& canvas) const override;
    void setProperty(std::string_view name, double value) override;

protected:
    void emitOne(ParticleSystem& system) override;

private:
    double spanStart() const { return -(length / 2) * rotationOffset; }
    double spanEnd() const { return length / 2 * (1 - rotationOffset); }
    Point along(double distance) const;
};

} // namespace ks::classic::game2::polytween
