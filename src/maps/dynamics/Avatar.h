#pragma once

#include "engine/dynamics/Entity.h"
#include "platform/core/Geometry.h"

namespace ks::maps {

class Node;

/// A figure that walks from node to node by the shortest way, and keeps `Global::savedMapNode` up to date.
class Avatar : public engine::Entity {
public:
    static void defineClass();

    void deactivate() override;

    /// Walks there, or jumps if it stands nowhere yet. Ignored during a walk, and for a node that cannot be reached.
    void setNode(Node& node);
    /// Glides in a straight line at walking pace.
    void moveTo(double toX, double toY, const Callback<>& onArrive = {});

    /// Null during a walk.
    Node* curNode() const { return standingOn; }
    bool onNode() const;
    bool isMoving() const { return walking; }

    /// Both are the squared distance, so two short legs are preferred to one long one.
    static double getDistance(const Node& a, const Node& b);
    static double getHeuristics(const Node& a, const Node& b) { return getDistance(a, b); }

protected:
    void createRenderers() override;

private:
    void gotoNextPathNode();
    void walkTo(Point point);

    engine::WeakRef<Node> standingOn;
    std::shared_ptr<Node> nextNode;
    /// What is still to be walked, in order.
    std::vector<std::shared_ptr<Node>> nodePath;
    std::vector<Point> curTrail;
    bool walking = false;
};

} // namespace ks::maps
