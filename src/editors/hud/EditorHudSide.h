#pragma once

#include "editors/Catalogue.h"
#include "editors/EditorComponent.h"

#include <string>

namespace ks::editors {

/// The right-hand side of the HUD. It shows the panel of the current tool, which it makes afresh at each change.
class EditorHudSide : public EditorComponent {
public:
    /// The catalogues must outlive it.
    EditorHudSide(SceneEditor& editor, DisplayObjectContainer* parent, const Catalogue& buildItems,
                  const std::vector<CatalogueItem>& backdrops);

    void onToolChange(std::string_view tool) override;
    void draw() override;

private:
    std::shared_ptr<EditorComponent> createPanel(std::string_view tool);

    const Catalogue& buildItems;
    const std::vector<CatalogueItem>& backdrops;
    std::string curPanelTool;
    std::shared_ptr<EditorComponent> curPanel;
};

} // namespace ks::editors
