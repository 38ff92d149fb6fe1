#pragma once

#include "engine/StageKernel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ks::maps {

class Node;

/// The world of one map area, with a registry of its nodes by tag. An area's viewer or the map editor owns it.
class MapKernel : public engine::StageKernel {
public:
    using NodeList = std::vector<std::shared_ptr<Node>>;
    using Measure = std::function<double(const Node&, const Node&)>;

    using StageKernel::StageKernel;

    /// Loads the map's prototypes and declares its clips. A failure is logged.
    void init();

    /// In order of registration.
    const NodeList& nodes() const { return _nodes; }
    /// Of two nodes with one tag, the later. Null for an unknown tag.
    Node* getNode(std::string_view tag) const;
    std::vector<std::string> getAllNodeTags() const;

    /// Registers the node under the tag, and links it both ways with every node that listed its previous tag.
    void tagNode(Node& node, std::string tag);
    void untagNode(Node& node);
    // Both act in both directions, and only between registered nodes.
    void linkNodes(Node& a, Node& b);
    void unlinkNodes(Node& a, Node& b);

    /// The cheapest way along the nodes' own links, both ends included. Empty when there is none, when the ends are
    /// the same node, or when a measure is missing.
    NodeList aStar(Node& start, Node& goal, const Measure& heuristic, const Measure& cost) const;

    /// Set before any entity is added. Nodes then take no input, keep one look, and show their links as arrows.
    bool isEditing = false;

protected:
    void setUp() override;
    void tearDown() override;

private:
    bool isRegistered(const Node& node) const;
    NodeList nodesListing(const Node& node) const;

    NodeList _nodes;
    std::map<std::string, Node*, std::less<>> nodeLookup;
};

} // namespace ks::maps
