/*
 * Ties check boxes and a slider to fields of the editor's settings: each control starts with the
 * field's value and writes it back on a change. A level editor also gets display switches, buttons
 * that open its dialogs, and a choice of the player's siege weapon.
 */
#include "editors/panels/SettingsPanel.h"

#include "editors/castle/LevelEditor.h"
#include "games/dynamics/Player.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/LabelledSlider.h"
#include "platform/widgets/PushButton.h"

namespace ks::editors {

namespace {
constexpr double GRID_STEP = 5;
constexpr double COARSEST_GRID = 20;
constexpr double CONTROL_WIDTH = 125;
} // namespace

void SettingsPanel::addChildren() {
    addSwitch("TOGGLE GRID", &EditorSettings::gridOn);
    showGrid = addSwitch("SHOW GRID", &EditorSettings::showGrid);

    gridSize = make<LabelledSlider>(this, 0, 0, "",
                                    Callback<>{this, [this] { editor->settings.gridSize = gridSize->value(); }});
    gridSize->setName("grid_slider");
    gridSize->setWidth(width() - SPACING);
    // With the tick below, the slider offers 5, 10, 15 and 20.
    gridSize->setRange(GRID_STEP, COARSEST_GRID);
    gridSize->setTick(GRID_STEP);
    gridSize->setValue(editor->settings.gridSize);
    // Uses both `showGrid` and `gridSize`, so it has to wait until they are made. It is needed at
    // the start because the grid may already be off in the settings.
    enableGridControls();

    if (auto* castle = editor.as<LevelEditor>())
        addLevelControls(*castle);
}

// The pointer to a member picks the field, so one function serves switches for different settings.
std::shared_ptr<CheckBox> SettingsPanel::addSwitch(std::string caption, bool EditorSettings::*setting) {
    auto box = make<CheckBox>(this, 0, 0, std::move(caption));
    box->setSelected(editor->settings.*setting);
    // The box is captured as a raw pointer, because a shared one held by the box's own listener
    // would keep the box alive.
    box->addEventListener(Event::CHANGE, {this, [this, setting, box = box.get()] {
                                              editor->settings.*setting = box->selected();
                                              // Runs after a change of any switch, but its result
                                              // depends on `gridOn` alone.
                                              enableGridControls();
                                          }});
    return box;
}

void SettingsPanel::enableGridControls() {
    showGrid->setEnabled(editor->settings.gridOn);
    gridSize->setEnabled(editor->settings.gridOn);
}

void SettingsPanel::addLevelControls(LevelEditor& castle) {
    // The callback is bound to the editor and not to the panel, so a click calls `show` on the
    // editor directly.
    const auto addCommand = [&](std::string caption, void (LevelEditor::*show)()) {
        make<PushButton>(this, 0, 0, std::move(caption), Callback<>{&castle, show})->setWidth(CONTROL_WIDTH);
    };

    addSwitch("SHOW SHAPES", &EditorSettings::showShapes);
    addSwitch("SHOW BOUNDS", &EditorSettings::showBounds);
    addCommand("EDIT OBJECTIVES", &LevelEditor::showObjectives);
    addCommand("EDIT PROJECTILES", &LevelEditor::showProjectiles);

    // The shared pointer from make ends with this statement, and the box lives on through its
    // parent. The handler below can therefore use the raw pointer without owning the box.
    ComboBox* weapon =
        make<ComboBox>(this, 0, 0, "[Siege Weapon]", std::vector<ListItem>{"Trebuchet", "Ballista", "Cannon"}).get();
    weapon->setName("weapon_box");
    weapon->setWidth(CONTROL_WIDTH);
    // Set before the listener is added, so showing the present weapon does not write it back. The
    // labels serve as class names, and changing their text changes what is stored in the player.
    weapon->setSelectedLabel(castle.player()->siegeWeaponClassname);
    weapon->addEventListener(Event::SELECT, {&castle, [&castle, weapon] {
                                                 castle.player()->siegeWeaponClassname = weapon->selectedItem()->label;
                                             }});

    addCommand("START DIALOG", &LevelEditor::showStartDialog);
    addCommand("END DIALOG", &LevelEditor::showEndDialog);
}

} // namespace ks::editors
