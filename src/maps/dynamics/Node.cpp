/*
 * Keeps a node's part in the area's graph: its tag in the kernel's registry, the tags that it
 * lists, and weak references to the nodes behind them. `restore` registers the tag and activation
 * looks up the neighbours, so a neighbour has to be registered before this node is activated, or
 * `updateNeighbors` must run again. Pointer actions all pass through `announce`, where a subclass
 * can refuse them.
 */
#include "maps/dynamics/Node.h"

#include "engine/dynamics/MetaData.h"
#include "maps/MapKernel.h"
#include "maps/display/NodeRenderer.h"
#include "maps/dynamics/NodeEvent.h"
#include "math/MathEx.h"

#include <algorithm>

namespace ks::maps {

using math::MathEx;

void Node::defineClass() {
    engine::MetaData::beginEntityDef<Node, MapEntity>();
}

void Node::createRenderers() {
    setRenderer(make<NodeRenderer>());
}

void Node::tearDown() {
    // One that was restored but never added is still registered.
    if (MapKernel* graph = mapKernel(); graph && !tag.empty())
        graph->untagNode(*this);
    neighborTags.clear();
    resolved.clear();
    MapEntity::tearDown();
}

void Node::activate() {
    MapEntity::activate();
    updateNeighbors();
}

void Node::deactivate() {
    if (MapKernel* graph = mapKernel(); graph && !tag.empty())
        graph->untagNode(*this);
    MapEntity::deactivate();
}

void Node::save(engine::Bundle& bundle) const {
    if (!tag.empty())
        bundle.putString("tag", tag);
    bundle.putDouble("x", x);
    bundle.putDouble("y", y);
    bundle.putDouble("rotation", MathEx::radToDeg(rotation));
    bundle.putStringArray("neighbors", neighborTags);
}

void Node::restore(const engine::Bundle& bundle) {
    // The tag may come under either key; with both present, "tag" wins because it is read last.
    bundle.read("label", tag);
    bundle.read("tag", tag);
    bundle.read("x", x);
    bundle.read("y", y);
    // Saved in degrees but held in radians: 90 becomes about 1.571.
    if (double degrees = 0; bundle.read("rotation", degrees))
        rotation = MathEx::degToRad(degrees);
    if (const auto tags = bundle.getStringArray("neighbors"))
        neighborTags = *tags;
    if (MapKernel* graph = mapKernel(); graph && !tag.empty())
        graph->tagNode(*this, tag);
}

std::vector<Node*> Node::neighbors() const {
    std::vector<Node*> alive;
    // A neighbour that has since been destroyed leaves an empty reference, which is skipped, so
    // callers get no null pointers.
    for (Node* node : resolved)
        if (node)
            alive.push_back(node);
    return alive;
}

void Node::updateNeighbors() {
    const MapKernel* graph = mapKernel();
    resolved.clear();
    // The list is taken out and rebuilt, keeping the first of each tag in order: b, a, b becomes
    // b, a.
    for (const std::string& listed : std::exchange(neighborTags, {})) {
        if (std::ranges::count(neighborTags, listed) > 0)
            continue;
        // Kept even if no node is found, so that the link is still saved and can be resolved
        // later.
        neighborTags.push_back(listed);
        if (Node* node = graph ? graph->getNode(listed) : nullptr)
            resolved.emplace_back(node);
    }
}

// A node without a tag never counts as listed.
bool Node::lists(const Node& other) const {
    return !other.tag.empty() && std::ranges::count(neighborTags, other.tag) > 0;
}

void Node::addNeighbor(const Node& other) {
    if (lists(other))
        return;
    neighborTags.push_back(other.tag);
    updateNeighbors();
}

void Node::removeNeighbor(const Node& other) {
    // Removes every copy of the tag, and looks the rest up again only if there was one.
    if (std::erase(neighborTags, other.tag) > 0)
        updateNeighbors();
}

void Node::select() {
    announce(NodeEvent::SELECTED);
}

void Node::rollOver() {
    announce(NodeEvent::ROLL_OVER);
}

void Node::rollOut() {
    announce(NodeEvent::ROLL_OUT);
}

void Node::announce(std::string_view event) {
    // Asked at each event, so a castle that has opened in the meantime responds without new
    // listeners.
    if (takesInput())
        fireOutputEvent(event);
}

} // namespace ks::maps
