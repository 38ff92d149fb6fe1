#pragma once

#include "maps/dynamics/Node.h"
#include "platform/core/Geometry.h"

namespace ks::maps {

/// A winding stretch between two nodes, whose points an `Avatar` walks instead of a straight line.
class TrailNode : public Node {
public:
    static void defineClass();

    /// Appends the entries "x,y" of the string array "points".
    void prototype(const engine::Bundle& bundle) override;
    void activate() override;
    void setTo(double newX, double newY) override;
    void setRotation(double radians) override;

    void updatePoints();
    /// The world points as met from one of the two ends. Empty from any other node.
    std::vector<Point> getTrailPoints(const Node* from) const;

    std::vector<Point> localPoints;
    /// In world units.
    std::vector<Point> points;
    engine::WeakRef<Node> node1;
    engine::WeakRef<Node> node2;

protected:
    void createRenderers() override;
};

} // namespace ks::maps
