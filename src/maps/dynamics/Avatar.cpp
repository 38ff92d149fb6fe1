/*
 * Moves a figure through a list of nodes, with one tween for each straight leg. `setNode` gets the
 * path from the kernel, and `gotoNextPathNode` both starts the walk and is called back after each
 * leg. It uses up the points of the current trail, then turns to the next node, and ends the walk
 * when neither is left. The saved node is updated as each node is headed for, not just at the end.
 */
#include "maps/dynamics/Avatar.h"

#include "common/Global.h"
#include "engine/display/DisplayObjectRenderer.h"
#include "engine/dynamics/MetaData.h"
#include "maps/MapKernel.h"
#include "maps/dynamics/TrailNode.h"
#include "math/MathEx.h"
#include "platform/tween/Tweener.h"

namespace ks::maps {
namespace {

using common::Global;
using math::MathEx;

constexpr double UNITS_PER_SECOND = 500;
constexpr double ON_NODE_DISTANCE = 10;

// The list must not be empty; the callers here check that first.
template <class T>
T takeFirst(std::vector<T>& list) {
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

} // namespace

void Avatar::defineClass() {
    engine::MetaData::beginEntityDef<Avatar, Entity>();
}

void Avatar::createRenderers() {
    setRenderer(make<engine::DisplayObjectRenderer>());
}

void Avatar::deactivate() {
    // A leg still under way would go on moving the avatar and call `gotoNextPathNode` at its end.
    Tweener::main().killTweensOf(this);
    Entity::deactivate();
}

// Two legs of 30 cost 900 + 900 = 1800 and a single one of 50 costs 2500, so the longer way of 60
// wins.
double Avatar::getDistance(const Node& a, const Node& b) {
    return MathEx::distance2(a.x, a.y, b.x, b.y);
}

bool Avatar::onNode() const {
    return standingOn && !walking && MathEx::distance(x, y, standingOn->x, standingOn->y) < ON_NODE_DISTANCE;
}

void Avatar::setNode(Node& node) {
    if (walking)
        return;
    if (!standingOn || standingOn == &node) {
        standingOn = &node;
        Global::setSavedMapNode(node.tag);
        setTo(node.x, node.y);
        return;
    }

    if (const MapKernel* graph = node.mapKernel())
        nodePath = graph->aStar(*standingOn, node, getHeuristics, getDistance);
    if (nodePath.empty())
        return;
    // The first entry is treated as the node that the walk leaves: `gotoNextPathNode` moves it to
    // `left`, from which a trail tells its direction.
    nextNode = takeFirst(nodePath);
    standingOn = nullptr;
    walking = true;
    gotoNextPathNode();
}

void Avatar::gotoNextPathNode() {
    if (!curTrail.empty())
        return walkTo(takeFirst(curTrail));
    if (nodePath.empty()) {
        standingOn = std::exchange(nextNode, nullptr);
        Global::setSavedMapNode(standingOn->tag);
        walking = false;
        return;
    }

    const auto left = std::exchange(nextNode, takeFirst(nodePath));
    Global::setSavedMapNode(nextNode->tag);
    if (const auto* trail = dynamic_cast<const TrailNode*>(nextNode.get())) {
        curTrail = trail->getTrailPoints(left.get());
        // A trail is walked by its points, not to its own position. If it gives none, this call
        // goes straight on to the next node.
        gotoNextPathNode();
    } else {
        walkTo({nextNode->x, nextNode->y});
    }
}

void Avatar::walkTo(Point point) {
    moveTo(point.x, point.y, {this, &Avatar::gotoNextPathNode});
}

// The duration follows from the distance, which keeps the pace even: 250 units take half a second.
void Avatar::moveTo(double toX, double toY, const Callback<>& onArrive) {
    Tweener::main().animate(this, MathEx::distance(x, y, toX, toY) / UNITS_PER_SECOND,
                            {TweenTrack::of("x", x, toX), TweenTrack::of("y", y, toY)},
                            {.ease = Ease::linear, .overwrite = Overwrite::All, .onComplete = onArrive});
}

} // namespace ks::maps
