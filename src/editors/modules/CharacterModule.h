#pragma once

#include "editors/modules/StackedComponent.h"

namespace ks::engine {
class Entity;
}

namespace ks::editors {

/// The way to the lines of the selected person or animal.
class CharacterModule : public StackedComponent {
public:
    using StackedComponent::StackedComponent;

    static bool serves(const engine::Entity& entity);

protected:
    void addChildren() override;
};

} // namespace ks::editors
