#pragma once

#include "editors/modules/StackedComponent.h"

namespace ks::inline platform {
class PushButton;
}

namespace ks::editors {

class EntityNames;
struct PropertyModuleKind;

/// What is selected, the module for its kind if it has one, and what can be done to it.
class SelectionPanel : public ToolPanel {
public:
    using ToolPanel::ToolPanel;

    void onSelectEntities() override;

protected:
    void addChildren() override;

private:
    void addCommands();
    void showSelection();
    void showModule(const PropertyModuleKind* kind);

    std::shared_ptr<EntityNames> names;
    std::shared_ptr<EditorComponent> transform;
    const PropertyModuleKind* moduleKind = nullptr;
    std::shared_ptr<EditorComponent> propertyModule;
    std::shared_ptr<PushButton> swapButton;
};

} // namespace ks::editors
