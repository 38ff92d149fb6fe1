#pragma once

#include "editors/modules/StackedComponent.h"

namespace ks::inline platform {
class Label;
}

namespace ks::engine {
class Entity;
}

namespace ks::editors {

/// The class name of an entity above its target name.
class EntityNames : public StackedComponent {
public:
    using StackedComponent::StackedComponent;

    /// Null leaves two empty lines.
    void show(const engine::Entity* entity);

protected:
    void addChildren() override;

private:
    std::shared_ptr<Label> classname;
    std::shared_ptr<Label> targetname;
};

} // namespace ks::editors
