/*
 * Fills the shared editor HUD with what a map needs: the tool buttons, the side panel with the
 * map's catalogues, and the layer to draw overlays on.
 */
#include "editors/map/MapEditorHud.h"

#include "editors/hud/EditorHudBars.h"
#include "editors/hud/EditorHudSide.h"
#include "editors/map/MapCatalogue.h"
#include "editors/scene/SceneEditor.h"
#include "engine/views/DisplayObjectView.h"

namespace ks::editors {

std::shared_ptr<EditorHudTop> MapEditorHud::createTop() {
    // These are the tools that MapEditor::init gives to addTools, in the same order, so a change
    // to one list belongs in the other.
    std::vector<EditorHudTop::ToolButton> tools{{SELECTION_TOOL, "IconSelection"},
                                                {BUILD_TOOL, "IconBlocks"},
                                                {BACKGROUND_TOOL, "IconEnvironment"},
                                                {CAMERA_TOOL, "IconCamera"},
                                                {SETTINGS_TOOL, "IconSettings"}};
    return make<EditorHudTop>(*editor, this, std::move(tools));
}

std::shared_ptr<EditorHudSide> MapEditorHud::createSide() {
    return make<EditorHudSide>(*editor, this, mapItemsList(), backgroundItemsList());
}

Graphics& MapEditorHud::overlay() const {
    // The editor's view must exist and be a DisplayObjectView, as MapEditor::init makes it; the
    // reference cast throws std::bad_cast for another type.
    return dynamic_cast<engine::DisplayObjectView&>(*editor->view).drawLayer->graphics();
}

} // namespace ks::editors
