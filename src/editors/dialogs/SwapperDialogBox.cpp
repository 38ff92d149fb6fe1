/*
 * Shows a catalogue and reports each picked item to a callback, which does the actual swap. Above
 * the catalogue stand the names of the first selected entity. Both parts are laid out in draw from
 * the current selection, which is why a pick ends by drawing again.
 */
#include "editors/dialogs/SwapperDialogBox.h"

#include "editors/Layout.h"
#include "editors/modules/EntityNames.h"
#include "editors/panels/CatalogueBrowser.h"
#include "editors/scene/SceneEditor.h"

namespace ks::editors {

namespace {
constexpr Point SIZE{600, 500};
}

SwapperDialogBox::SwapperDialogBox(SceneEditor& editor, const Catalogue& catalogue,
                                   Callback<const CatalogueItem&> onSwap, Callback<> onClose)
    : EditorDialogBox(editor, "SWAPPER", SIZE, std::move(onClose)), catalogue(catalogue), onSwap(std::move(onSwap)) {}

void SwapperDialogBox::addChildren() {
    EditorDialogBox::addChildren();
    names = make<EntityNames>(*editor, this);
    browser = make<CatalogueBrowser>(*editor, this, catalogue, Callback<int, int>{this, &SwapperDialogBox::handlePick});
}

void SwapperDialogBox::draw() {
    EditorDialogBox::draw();
    const Selection::Entities& selected = editor->selection.targets();
    names->show(selected.empty() ? nullptr : selected.front().get());
    names->setVisible(!selected.empty());
    // Brings the size up to date before it is used to centre the names and to find the top of the
    // browser.
    names->validate();
    names->move((width() - names->width()) / 2, Window::TITLE_BAR_HEIGHT + SPACING);
    // With nothing selected the names are hidden, and the browser moves up to the title bar.
    const double top = selected.empty() ? Window::TITLE_BAR_HEIGHT : names->y() + names->height() + SPACING;
    fill(*browser, {0, top, width(), height() - top});
}

void SwapperDialogBox::handlePick(int section, int index) {
    // A negative index is no pick and must not reach the lookup below.
    if (index < 0)
        return;
    onSwap(catalogue[section].list[index]);
    // The swap may have changed what is selected.
    draw();
}

} // namespace ks::editors
