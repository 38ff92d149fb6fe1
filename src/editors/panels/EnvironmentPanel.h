#pragma once

#include "editors/Catalogue.h"
#include "editors/modules/StackedComponent.h"

namespace ks::inline platform {
class Label;
class Slider;
} // namespace ks::inline platform

namespace ks::ui {
class DisplayObjectList;
}

namespace ks::editors {

/// The backdrops to choose from: a castle's environments with the time of day, or a map's backgrounds. Opening it
/// applies the current one again, and so records a snapshot.
class EnvironmentPanel : public ToolPanel {
public:
    /// The items must outlive it.
    EnvironmentPanel(SceneEditor& editor, DisplayObjectContainer* parent, const std::vector<CatalogueItem>& items)
        : ToolPanel(editor, parent), items(items) {}

    /// Follows undo and redo.
    void update() override { showTimeOfDay(); }

protected:
    void addChildren() override;

private:
    void addTimeOfDay();
    void showTimeOfDay();
    void handlePick();

    const std::vector<CatalogueItem>& items;
    std::shared_ptr<ui::DisplayObjectList> icons;
    // Null in the map editor.
    std::shared_ptr<Slider> timeSlider;
    std::shared_ptr<Label> timeName;
};

} // namespace ks::editors
