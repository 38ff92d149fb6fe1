#pragma once

#include "maps/dynamics/MapEntity.h"

namespace ks::maps {

/// A place in an area's graph. Links are directed: a node's neighbours are those whose tags it lists.
class Node : public MapEntity {
public:
    static void defineClass();

    void activate() override;
    /// Also leaves the kernel's registry, and so loses its tag.
    void deactivate() override;

    /// A node has a saved form of its own, with the rotation in degrees. Restoring registers it under its tag.
    void save(engine::Bundle& bundle) const override;
    void restore(const engine::Bundle& bundle) override;

    /// What `neighborTags` led to at the last `updateNeighbors`.
    std::vector<Node*> neighbors() const;
    /// Drops repeated tags, and looks the others up.
    void updateNeighbors();

    bool lists(const Node& other) const;
    // One direction of a link; `MapKernel` makes and breaks both.
    void addNeighbor(const Node& other);
    void removeNeighbor(const Node& other);

    // Each fires its `NodeEvent`, if the node takes input.
    void select();
    void rollOver();
    void rollOut();

    /// Unique within the area; empty for none. `MapKernel::tagNode` changes it.
    std::string tag;
    std::vector<std::string> neighborTags;

protected:
    void tearDown() override;
    void createRenderers() override;
    virtual bool takesInput() const { return true; }

private:
    void announce(std::string_view event);

    std::vector<engine::WeakRef<Node>> resolved;
};

} // namespace ks::maps
