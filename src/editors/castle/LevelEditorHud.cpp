/*
 * Gives the castle editor its HUD: a top bar with the tools, SETTLE and PLAY, a side bar fed from
 * the castle catalogue, and a line along the ground. The base class gets the two bars from the
 * create methods, and drawing goes to the overlay of the editor's view. The top bar reads the
 * kernel's pause state at each update, so it follows LevelEditor::settle without being told.
 */
#include "editors/castle/LevelEditorHud.h"

#include "common/Global.h"
#include "editors/Controls.h"
#include "editors/castle/CastleCatalogue.h"
#include "editors/castle/LevelEditor.h"
#include "editors/hud/EditorHudSide.h"
#include "platform/display/Graphics.h"

namespace ks::editors {

namespace {
constexpr Rgb GROUND_LINE = 0xFF0000;
}

std::shared_ptr<EditorHudTop> LevelEditorHud::createTop() {
    return make<LevelEditorHudTop>(*editor, this);
}

std::shared_ptr<EditorHudSide> LevelEditorHud::createSide() {
    return make<EditorHudSide>(*editor, this, buildItemsList(), environmentItemsList());
}

Graphics& LevelEditorHud::overlay() const {
    return editor->view->displayListLayer->graphics();
}

void LevelEditorHud::update() {
    // Dereferenced untested, because LevelEditor::buildArea gives a value in every case. Its
    // bottom edge is the top of the ground.
    const Rectangle area = *editor->buildArea();
    overlay().lineStyle(1, GROUND_LINE);
    overlay().moveTo(area.left(), area.bottom());
    overlay().lineTo(area.bottomRight());
    EditorHud::update();
}

/// The box of a selection outside the castle area reaches back to that area's edge.
Rectangle LevelEditorHud::measureSelection() const {
    constexpr Rectangle AREA = common::Global::DIZERO_BOUNDS;
    const Rectangle box = EditorHud::measureSelection();
    // With a right edge at 1000, a box from 1200 to 1300 becomes one from 1000 to 1300. A box
    // inside the area stays as it is.
    return Rectangle::between({std::min(box.left(), AREA.right()), std::min(box.top(), AREA.bottom())},
                              {std::max(box.right(), AREA.left()), std::max(box.bottom(), AREA.top())});
}

LevelEditorHudTop::LevelEditorHudTop(SceneEditor& editor, DisplayObjectContainer* parent)
    : EditorHudTop(editor, parent,
                   {{SELECTION_TOOL, "IconSelection"},
                    {BUILD_TOOL, "IconBlocks"},
                    {JOINT_TOOL, "IconJoints"},
                    {ENVIRONMENT_TOOL, "IconEnvironment"},
                    {CAMERA_TOOL, "IconCamera"},
                    {SETTINGS_TOOL, "IconSettings"}}) {}

void LevelEditorHudTop::addChildren() {
    // Goes first, since the two buttons are added to the base class's middle group.
    EditorHudTop::addChildren();
    settleButton = addButton(middle.get(), "SETTLE", {editor.as<LevelEditor>(), &LevelEditor::settle}, "IconSettle");
    playButton = addButton(middle.get(), "PLAY", {editor.as<LevelEditor>(), &LevelEditor::play}, "IconPlay");
}

void LevelEditorHudTop::update() {
    const bool paused = editor->kernel->isPaused();
    left->setEnabled(paused);
    playButton->setEnabled(paused);
    right->setEnabled(paused);
    // SETTLE stays enabled while the castle settles, since a second click is what stops it.
    settleButton->setSelected(!paused);
    EditorHudTop::update();
}

} // namespace ks::editors
