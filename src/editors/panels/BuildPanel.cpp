/*
 * Links a browser of catalogue pieces to the editor's preview entity. A pick, whether clicked or
 * restored from the panel memory, ends in applyPick, which stores it and then sets or removes the
 * preview.
 */
#include "editors/panels/BuildPanel.h"

#include "editors/Controls.h"
#include "editors/modules/EntityNames.h"
#include "editors/modules/TransformModule.h"
#include "editors/panels/CatalogueBrowser.h"
#include "editors/panels/PanelMemory.h"
#include "editors/scene/SceneEditor.h"

namespace ks::editors {

void BuildPanel::addChildren() {
    // The names keep their room while they are empty, so that a pick does not move the icons under the pointer.
    names = make<EntityNames>(*editor, this);
    make<TransformModule>(*editor, this);
    addHint(this, "Choose a building material.\nClick to place it.");
    const auto browser = make<CatalogueBrowser>(*editor, this, items, Callback<int, int>{this, &BuildPanel::applyPick});
    filler = browser;

    const PanelMemory& memory = service<PanelMemory>();
    // At the initial -1, -1 this does nothing, and the preview stays as it is.
    browser->selectItem(memory.buildSection, memory.buildItem);
}

void BuildPanel::update() {
    names->show(editor->preview.target());
    ToolPanel::update();
}

void BuildPanel::applyPick(int section, int index) {
    PanelMemory& memory = service<PanelMemory>();
    memory.buildSection = section;
    memory.buildItem = index;
    // The pick is stored before this test, so a deselection is remembered too. Returning here
    // keeps -1 from being used as an index into the list.
    if (index < 0) {
        editor->preview.removePreviewEntity();
        return;
    }
    const CatalogueItem& item = items[section].list[index];
    editor->preview.setPreviewEntity(item.classname, item.targetname);
}

} // namespace ks::editors
