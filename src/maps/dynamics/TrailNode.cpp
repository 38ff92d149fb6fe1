/*
 * Keeps the course of a trail in two forms: `localPoints`, relative to the node as the prototype
 * gives them, and `points`, placed on the map. The second is rebuilt on activation and by `setTo`
 * and `setRotation`; writing `x`, `y` or `rotation` directly leaves it as it was.
 */
#include "maps/dynamics/TrailNode.h"

#include "engine/dynamics/MetaData.h"
#include "maps/display/TrailRenderer.h"
#include "platform/core/Numbers.h"
#include "utils/StringUtil.h"

namespace ks::maps {

void TrailNode::defineClass() {
    engine::MetaData::beginEntityDef<TrailNode, Entity>();
}

void TrailNode::createRenderers() {
    setRenderer(make<TrailRenderer>());
}

void TrailNode::prototype(const engine::Bundle& bundle) {
    Node::prototype(bundle);
    for (const std::string& entry : bundle.strings("points")) {
        // "10,20" gives a point, while entries such as "10" or "1,2,3" are skipped.
        if (const auto parts = utils::StringUtil::split(entry, ','); parts.size() == 2) {
            localPoints.push_back({parseNumber(parts[0]), parseNumber(parts[1])});
            points.push_back(localPoints.back());
        }
    }
}

void TrailNode::activate() {
    Node::activate();
    updatePoints();
}

void TrailNode::setTo(double newX, double newY) {
    Node::setTo(newX, newY);
    updatePoints();
}

void TrailNode::setRotation(double radians) {
    Node::setRotation(radians);
    updatePoints();
}

void TrailNode::updatePoints() {
    points.clear();
    // Turned about the node first, then shifted: (10, 0) with half a turn at node (100, 50) lands
    // on (90, 50).
    for (const Point local : localPoints)
        points.push_back(Point{x, y} + local.rotated(rotation));
}

// The points run from `node1` to `node2`, so a walk from `node2` gets them reversed. Any other
// start, or null, gives none, and the avatar then passes the trail over.
std::vector<Point> TrailNode::getTrailPoints(const Node* from) const {
    if (from && from == node1)
        return points;
    if (from && from == node2)
        return {points.rbegin(), points.rend()};
    return {};
}

} // namespace ks::maps
