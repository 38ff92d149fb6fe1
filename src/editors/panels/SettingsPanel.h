#pragma once

#include "editors/modules/StackedComponent.h"

namespace ks::inline platform {
class CheckBox;
class LabelledSlider;
} // namespace ks::inline platform

namespace ks::editors {

class LevelEditor;
struct EditorSettings;

/// The grid; for a castle also the debugging displays and the ways to the level's own settings.
class SettingsPanel : public ToolPanel {
public:
    SettingsPanel(SceneEditor& editor, DisplayObjectContainer* parent) : ToolPanel(editor, parent, 2 * SPACING) {}

protected:
    void addChildren() override;

private:
    std::shared_ptr<CheckBox> addSwitch(std::string caption, bool EditorSettings::*setting);
    void addLevelControls(LevelEditor& castle);
    void enableGridControls();

    std::shared_ptr<CheckBox> showGrid;
    std::shared_ptr<LabelledSlider> gridSize;
};

} // namespace ks::editors
