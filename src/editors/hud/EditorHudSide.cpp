/*
 * Keeps one panel for the current tool and replaces it when the tool changes. The new panel is
 * drawn at once at the size of the side. A tool may have no panel, and the side then stays empty,
 * which draw allows for.
 */
#include "editors/hud/EditorHudSide.h"

#include "editors/panels/BuildPanel.h"
#include "editors/panels/CameraPanel.h"
#include "editors/panels/EnvironmentPanel.h"
#include "editors/panels/JointPanel.h"
#include "editors/panels/SelectionPanel.h"
#include "editors/panels/SettingsPanel.h"
#include "editors/scene/SceneEditor.h"

namespace ks::editors {

EditorHudSide::EditorHudSide(SceneEditor& editor, DisplayObjectContainer* parent, const Catalogue& buildItems,
                             const std::vector<CatalogueItem>& backdrops)
    : EditorComponent(editor, parent), buildItems(buildItems), backdrops(backdrops) {}

void EditorHudSide::onToolChange(std::string_view tool) {
    EditorComponent::onToolChange(tool);
    // Hearing of the same tool again keeps the panel and its state. Tools are compared, not panel
    // types, so going from ENVIRONMENT_TOOL to BACKGROUND_TOOL still makes a new EnvironmentPanel.
    if (tool == curPanelTool)
        return;
    // Kept as a string of its own, since the view may not outlive the call.
    curPanelTool = tool;
    destroyAndReset(curPanel);
    curPanel = createPanel(tool);
    draw();
}

std::shared_ptr<EditorComponent> EditorHudSide::createPanel(std::string_view tool) {
    if (tool == SELECTION_TOOL)
        return make<SelectionPanel>(*editor, this);
    if (tool == BUILD_TOOL)
        return make<BuildPanel>(*editor, this, buildItems);
    if (tool == JOINT_TOOL)
        return make<JointPanel>(*editor, this);
    if (tool == ENVIRONMENT_TOOL || tool == BACKGROUND_TOOL)
        return make<EnvironmentPanel>(*editor, this, backdrops);
    if (tool == CAMERA_TOOL)
        return make<CameraPanel>(*editor, this);
    if (tool == SETTINGS_TOOL)
        return make<SettingsPanel>(*editor, this);
    return nullptr;
}

void EditorHudSide::draw() {
    if (!curPanel)
        return;
    // The size is set first so that the panel draws itself to the present size of the side.
    curPanel->setSize(width(), height());
    curPanel->draw();
}

} // namespace ks::editors
