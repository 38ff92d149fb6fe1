#pragma once

#include "editors/Catalogue.h"
#include "editors/modules/StackedComponent.h"

namespace ks::editors {

class EntityNames;

/// The catalogue of pieces. The picked one becomes the preview.
class BuildPanel : public ToolPanel {
public:
    /// The catalogue must outlive it.
    BuildPanel(SceneEditor& editor, DisplayObjectContainer* parent, const Catalogue& items)
        : ToolPanel(editor, parent), items(items) {}

    void update() override;

protected:
    void addChildren() override;

private:
    void applyPick(int section, int index);

    const Catalogue& items;
    std::shared_ptr<EntityNames> names;
};

} // namespace ks::editors
