#pragma once

#include "maps/dynamics/Node.h"

namespace ks::common {
class Level;
}

namespace ks::maps {

/// The castle of one campaign level. It opens when the level of a node that it lists is won.
class LevelNode : public Node {
public:
    static void defineClass();

    void save(engine::Bundle& bundle) const override;
    void restore(const engine::Bundle& bundle) override;

    bool completed() const;
    bool locked() const;

    std::string levelName;
    /// Looked up at `restore`; null when no level has that name.
    std::shared_ptr<common::Level> level;
    /// The area's first castle is never locked.
    bool isStartNode = false;

protected:
    void tearDown() override;
    void createRenderers() override;
    bool takesInput() const override { return !locked(); }
};

} // namespace ks::maps
