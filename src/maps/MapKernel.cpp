/*
 * Holds the nodes of one map area, registers them by tag, links them both ways and finds paths
 * over the links. The node list keeps registered nodes alive while the lookup only points at them,
 * so tagNode and untagNode change both together. Retagging gathers the nodes that list the old
 * tag, unregisters the node, registers it anew and links it back. aStar follows the nodes' own
 * neighbour lists and leaves the registry alone.
 */
#include "maps/MapKernel.h"

#include "debug/Debug.h"
#include "engine/assets/Assets.h"
#include "engine/common/Xml.h"
#include "engine/dynamics/MetaData.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/RenderManager.h"
#include "maps/dynamics/Avatar.h"
#include "maps/dynamics/LevelNode.h"
#include "maps/dynamics/MapAreaNode.h"
#include "maps/dynamics/MapIslandBackground.h"
#include "maps/dynamics/MapKingdomBackground.h"
#include "maps/dynamics/MapPlayer.h"
#include "maps/dynamics/TrailNode.h"

#include <algorithm>

namespace ks::maps {
namespace {

/// A map hardly changes once it is built.
constexpr Millis SORT_PERIOD = 1000;

/// What the path search knows of a node that it has reached.
struct Visit {
    Node* from = nullptr;
    double cost = 0;
    double estimatedTotal = 0;
    bool closed = false;
};

} // namespace

void MapKernel::setUp() {
    engine::MetaData::defineClasses<MapEntity, MapBackground, MapIslandBackground, MapKingdomBackground, Node,
                                    LevelNode, MapAreaNode, TrailNode, MapPlayer, Avatar>();
    StageKernel::setUp();
}

void MapKernel::tearDown() {
    StageKernel::tearDown();
    nodeLookup.clear();
    _nodes.clear();
}

void MapKernel::init() {
    if (!loadAssetsFromXML(engine::Xml::parse(engine::Assets::MapAssetsXML.text()))) {
        debug::Debug::error("Failed to load assets from MapAssetsXML.");
        return;
    }
    renderManager->sortTime = entityManager->sortTime = SORT_PERIOD;
}

Node* MapKernel::getNode(std::string_view tag) const {
    const auto found = nodeLookup.find(tag);
    return found == nodeLookup.end() ? nullptr : found->second;
}

std::vector<std::string> MapKernel::getAllNodeTags() const {
    std::vector<std::string> tags;
    for (const auto& [tag, node] : nodeLookup)
        tags.push_back(tag);
    return tags;
}

bool MapKernel::isRegistered(const Node& node) const {
    return std::ranges::any_of(_nodes, [&](const auto& each) { return each.get() == &node; });
}

MapKernel::NodeList MapKernel::nodesListing(const Node& node) const {
    NodeList listing;
    for (const auto& other : _nodes)
        if (other.get() != &node && other->lists(node))
            listing.push_back(other);
    return listing;
}

void MapKernel::tagNode(Node& node, std::string tag) {
    const auto held = shared(&node);
    // Taken before untagNode, which cuts these links and clears the old tag.
    const NodeList linked = nodesListing(node);
    untagNode(node);

    node.tag = std::move(tag);
    nodeLookup[node.tag] = &node;
    _nodes.push_back(held);
    // Linking needs both nodes registered, so it comes after the node is back in the list.
    for (const auto& other : linked) {
        linkNodes(node, *other);
        other->updateNeighbors();
    }
}

void MapKernel::untagNode(Node& node) {
    const auto held = shared(&node);
    // Unlinking ignores unregistered nodes, so it has to come before the erase.
    for (const auto& other : nodesListing(node))
        unlinkNodes(node, *other);
    std::erase(_nodes, held);
    // Matched by pointer, since a later node may have taken over the same tag.
    std::erase_if(nodeLookup, [&](const auto& entry) { return entry.second == &node; });
    node.tag.clear();
}

void MapKernel::linkNodes(Node& a, Node& b) {
    if (!isRegistered(a) || !isRegistered(b))
        return;
    a.addNeighbor(b);
    b.addNeighbor(a);
}

void MapKernel::unlinkNodes(Node& a, Node& b) {
    if (!isRegistered(a) || !isRegistered(b))
        return;
    a.removeNeighbor(b);
    b.removeNeighbor(a);
}

MapKernel::NodeList MapKernel::aStar(Node& start, Node& goal, const Measure& heuristic, const Measure& cost) const {
    if (!heuristic || !cost)
        return {};

    // The start costs nothing and has no `from`, which is where the walk back ends.
    std::map<const Node*, Visit> visits{{&start, {.estimatedTotal = heuristic(start, goal)}}};
    std::vector<Node*> open{&start};
    while (!open.empty()) {
        const auto best = std::ranges::min_element(open, {}, [&](Node* node) { return visits[node].estimatedTotal; });
        Node* current = *best;
        open.erase(best);
        visits[current].closed = true;
        if (current == &goal)
            break;

        for (Node* neighbor : current->neighbors()) {
            const double costThisWay = visits[current].cost + cost(*current, *neighbor);
            const auto [entry, isNew] = visits.try_emplace(neighbor);
            Visit& visit = entry->second;
            if (isNew)
                open.push_back(neighbor);
            // A closed node is not reopened, so the result is sure to be the cheapest only if the
            // heuristic never falls by more than the cost of the link taken. With a zero heuristic
            // and links A-B 1, B-D 5, A-C 2 and C-D 1, D is first reached through B at 6, then
            // improved through C to 3.
            if (isNew || (!visit.closed && costThisWay < visit.cost))
                visit = {current, costThisWay, costThisWay + heuristic(*neighbor, goal)};
        }
    }

    NodeList path;
    // A goal that was not reached gets an empty entry here, and a goal that is also the start has
    // no `from` either, so both give an empty path.
    if (visits[&goal].from)
        for (Node* node = &goal; node; node = visits[node].from)
            path.insert(path.begin(), shared(node));
    return path;
}

} // namespace ks::maps
