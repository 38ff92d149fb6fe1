/*
 * Shows the names of a single selected entity and a property module that suits it, along with
 * commands for the selection. A change of selection reaches showSelection, which looks up the
 * module kind for the entity and passes it to showModule. When there is no single entity, the
 * names are hidden and the module is removed.
 */
#include "editors/panels/SelectionPanel.h"

#include "editors/Controls.h"
#include "editors/castle/LevelEditor.h"
#include "editors/modules/AlignModule.h"
#include "editors/modules/CharacterModule.h"
#include "editors/modules/EntityNames.h"
#include "editors/modules/GadgetModules.h"
#include "editors/modules/NodeModule.h"
#include "editors/modules/TransformModule.h"

namespace ks::editors {

// Reduces a module class to two plain functions, so that different classes fit in one table. It
// stands outside the unnamed namespace because the header declares it for its pointers.
struct PropertyModuleKind {
    bool (*serves)(const engine::Entity&);
    std::shared_ptr<EditorComponent> (*create)(SceneEditor&);
};

namespace {

// `serves` must be a static function of the module. The lambda captures nothing, so it converts to
// a function pointer.
template <class Module>
constexpr PropertyModuleKind KIND{
    &Module::serves, [](SceneEditor& editor) -> std::shared_ptr<EditorComponent> { return make<Module>(editor); }};

// Searched in this order, so the earlier kind wins if two serve the same entity.
constexpr PropertyModuleKind MODULE_KINDS[] = {KIND<MotorJointModule>, KIND<BlockCannonModule>, KIND<PistonModule>,
                                               KIND<NodeModule>,       KIND<CharacterModule>,   KIND<BlockChestModule>};

// The result points into the table, so showModule can tell whether two kinds are the same by
// comparing addresses.
const PropertyModuleKind* moduleKindFor(const engine::Entity* entity) {
    for (const PropertyModuleKind& kind : MODULE_KINDS)
        if (entity && kind.serves(*entity))
            return &kind;
    return nullptr;
}

constexpr double BUTTON_WIDTH = 120;
constexpr double BUTTON_HEIGHT = 20;
constexpr double BUTTON_GAP = 2;

} // namespace

void SelectionPanel::addChildren() {
    names = make<EntityNames>(*editor, this);
    names->setVisible(false);
    transform = make<TransformModule>(*editor, this);
    make<AlignModule>(*editor, this);
    addCommands();
    // A selection kept from the camera or settings tool shows at once, not only once it changes.
    showSelection();
}

void SelectionPanel::addCommands() {
    const auto column = make<VBox>(this);
    column->setSpacing(BUTTON_GAP);
    const auto addCommand = [&](std::string caption, Callback<> onClick, std::string_view icon = {}) {
        auto button = addButton(column.get(), std::move(caption), std::move(onClick), icon);
        // Gives the buttons one width, whatever the length of their captions.
        button->setAutoWidth(false);
        button->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        return button;
    };

    addCommand("BRING TO FRONT", {this, [this] { editor->selection.bringSelectedEntitiesToFront(); }});
    addCommand("BRING TO BACK", {this, [this] { editor->selection.bringSelectedEntitiesToBack(); }});
    addCommand("DUPLICATE", {this, [this] { editor->selection.duplicateSelection(); }}, "IconDuplicate");
    addCommand("DELETE", {this, [this] { editor->selection.deleteSelection(); }}, "IconDelete");
    swapButton = addCommand("SWAP", {this, [this] { editor.as<LevelEditor>()->showSwapperDialog(); }});
    swapButton->setName("swap_btn");
}

void SelectionPanel::onSelectEntities() {
    // The module is exchanged before the base class handles the change and the panel is drawn, so
    // both work with the new children.
    showSelection();
    ToolPanel::onSelectEntities();
    draw();
}

void SelectionPanel::showSelection() {
    const engine::Entity* only = editor->selection.single();
    names->show(only);
    names->setVisible(only != nullptr);
    // The button's handler uses the cast to LevelEditor unchecked, so the button must be disabled
    // in any other editor.
    swapButton->setEnabled(only && editor.as<LevelEditor>());
    showModule(moduleKindFor(only));
}

void SelectionPanel::showModule(const PropertyModuleKind* kind) {
    // Stores the new kind and compares the old one in one step. Going from one motor joint to
    // another gives the same kind, so the module stays and is not built again.
    if (std::exchange(moduleKind, kind) == kind)
        return;
    destroyAndReset(propertyModule);
    if (!kind)
        return;
    propertyModule = kind->create(*editor);
    // Inserted right after the transform module; a plain add would put it below the commands.
    addChildAt(propertyModule, getChildIndex(transform) + 1);
}

} // namespace ks::editors
