/*
 * Connects a node's display objects to its pointer methods or, while the map is being edited,
 * leaves them unconnected and draws the node's links into the view's draw layer. `activate` and
 * `deactivate` go through the same `POINTER_ACTIONS` table, so an action added there is both
 * connected and disconnected.
 */
#include "maps/display/NodeRenderer.h"

#include "engine/views/DisplayObjectView.h"
#include "maps/MapKernel.h"
#include "maps/dynamics/Node.h"
#include "math/MathEx.h"
#include "platform/display/InputEvents.h"
#include "utils/GraphicsUtil.h"

namespace ks::maps {
namespace {

constexpr double LINK_THICKNESS = 3;
constexpr double LINK_ALPHA = 0.5;
/// How far along a link its arrow head lies.
constexpr double ARROW_SHARE = 0.75;
constexpr double ARROW_HEAD = 10;

constexpr std::pair<EventType<MouseEvent>, void (Node::*)()> POINTER_ACTIONS[] = {
    {MouseEvent::CLICK, &Node::select},
    {MouseEvent::ROLL_OVER, &Node::rollOver},
    {MouseEvent::ROLL_OUT, &Node::rollOut}};

} // namespace

bool NodeRenderer::isEditing() const {
    const auto* map = kernel.as<MapKernel>();
    return map && map->isEditing;
}

void NodeRenderer::activate() {
    MapEntityRenderer::activate();
    if (isEditing())
        return;
    for (const auto& object : displayObjects())
        for (const auto& [type, action] : POINTER_ACTIONS)
            object->addEventListener(type, {entity.as<Node>(), action});
}

// Does not ask `isEditing`, so the listeners go even if the mode has changed since activation.
void NodeRenderer::deactivate() {
    for (const auto& object : displayObjects())
        for (const auto& [type, action] : POINTER_ACTIONS)
            object->removeEventListener(type, {entity.as<Node>(), action});
    MapEntityRenderer::deactivate();
}

void NodeRenderer::render(engine::View& view) {
    auto* layers = dynamic_cast<engine::DisplayObjectView*>(&view);
    if (!layers || !isEditing())
        return;

    using math::MathEx;
    const Node& node = *entity.as<Node>();
    Graphics& pen = layers->drawLayer->graphics();
    pen.lineStyle(LINK_THICKNESS, 0x000000, LINK_ALPHA);
    // Each node draws just the links that it lists. On a link of 200 units the head lies 150 from
    // this node; if the other node links back, its head lies 50 from this one, so the two stay
    // apart.
    for (const Node* to : node.neighbors()) {
        pen.moveTo(node.x, node.y);
        pen.lineTo(to->x, to->y);
        utils::GraphicsUtil::drawArrow(pen, node.x, node.y,
                                       MathEx::distance(node.x, node.y, to->x, to->y) * ARROW_SHARE, ARROW_HEAD,
                                       MathEx::angleBetween(node.x, node.y, to->x, to->y, false));
    }
}

} // namespace ks::maps
