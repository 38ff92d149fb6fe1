#pragma once

#include "engine/dynamics/Entity.h"

#include <optional>

namespace ks::maps {

/// An area's unseen note of where the player enters it, and from where.
class MapPlayer : public engine::Entity {
public:
    static void defineClass();

    void save(engine::Bundle& bundle) const override;
    void restore(const engine::Bundle& bundle) override;

    std::optional<std::string> startNodeTag;
    std::optional<std::string> prevMapArea;
};

} // namespace ks::maps
