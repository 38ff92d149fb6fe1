#pragma once

#include "editors/modules/StackedComponent.h"

namespace ks::inline platform {
class ComboBox;
class InputText;
} // namespace ks::inline platform

namespace ks::engine {
class Entity;
}

namespace ks::editors {

/// The tag, the level and the links of the one selected node of a map.
class NodeModule : public StackedComponent {
public:
    using StackedComponent::StackedComponent;

    static bool serves(const engine::Entity& entity);
    void updateInputs();
    void onSelectEntities() override { updateInputs(); }

protected:
    void addChildren() override;

private:
    void retag();
    void handleLevelPick();
    void clearNeighbors();

    std::shared_ptr<InputText> tag;
    std::shared_ptr<ComboBox> level;
};

} // namespace ks::editors
