#pragma once

#include "games/dynamics/blocks/Block.h"
#include "games/physics/Constraint.h"

namespace ks::games {

/// A block whose head slides out along its upward axis, and back, each time that electricity reaches it.
/// Strokes count the kernel's steps, so that they replay like everything else.
class BlockPiston : public Block {
public:
    static void defineClass();

    void activate() override;
    void deactivate() override;
    void kill() override;
    void update(Millis step) override;
    void setTo(double x, double y) override;
    void setRotation(double angle) override;
    void save(Bundle& bundle) const override;
    void restore(const Bundle& bundle) override;

    void electrify(Recharge recharge = Recharge::RESPECT) override;
    /// It neither breaks nor explodes, so such a request is dropped.
    void breakApart(std::optional<Point> = {}, double = INFINITE, When = When::QUEUED) override {}
    void explode(When = When::QUEUED) override {}

    void expand();
    void retract();
    /// Changes when a stroke starts. Setting it moves the head without a stroke.
    bool isExpanded() const { return expanded; }
    void setExpanded(bool expanded);
    /// A stroke in either direction is under way.
    bool isExpanding() const { return head && stroke != strokeEnd(); }
    /// How far the head stands out from its retracted place.
    double extension() const { return stroke; }

    // From the prototypes.
    Point headSize{10, 10};
    /// Its height is also the length of a stroke.
    Point shaftSize{10, 10};
    /// From the origin up to the retracted head. A negative one is worked out from the sizes.
    double headYOffset = -1;
    Seconds expandRate = 1;
    Seconds retractRate = 1;

private:
    struct Head {
        physics::Body body;
        std::optional<physics::WeldJoint> weld;
    };

    double strokeEnd() const { return expanded ? shaftSize.y : 0; }
    void createHead();
    void placeHead();

    std::unique_ptr<Head> head;
    bool expanded = false;
    double stroke = 0;
};

} // namespace ks::games
