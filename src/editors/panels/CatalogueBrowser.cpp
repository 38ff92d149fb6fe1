/*
 * Builds an accordion window with an icon list for each section of a catalogue, and reports each
 * selection as a section and an item index. A list's place in `lists` equals its window's number
 * in the accordion; the event handlers and selectItem both depend on that.
 */
#include "editors/panels/CatalogueBrowser.h"

#include "editors/Layout.h"
#include "editors/panels/Icons.h"
#include "editors/scene/SceneEditor.h"
#include "platform/widgets/Accordion.h"
#include "platform/widgets/Window.h"
#include "ui/DisplayObjectList.h"

namespace ks::editors {

std::shared_ptr<ui::DisplayObjectList> addIconList(Component* parent, SceneEditor& editor,
                                                   const std::vector<CatalogueItem>& items) {
    auto list = make<ui::DisplayObjectList>(parent);
    list->spacing = list->gap = SPACING;
    for (const CatalogueItem& item : items)
        list->addDisplayObject(createIcon(*editor.kernel, item));
    return list;
}

CatalogueBrowser::CatalogueBrowser(SceneEditor& editor, DisplayObjectContainer* parent, const Catalogue& catalogue,
                                   Callback<int, int> onPick)
    : EditorComponent(editor, parent), catalogue(catalogue), onPick(std::move(onPick)) {}

void CatalogueBrowser::addChildren() {
    accordion = make<Accordion>(this);
    for (const auto& [label, items] : catalogue) {
        // Read before addWindow, so it is the number the new window will get: 0 for the first
        // section, 1 for the second.
        const int section = accordion->numWindows();
        lists.push_back(addIconList(accordion->addWindow(label).get(), *editor, items));
        lists.back()->addEventListener(Event::SELECT,
                                       {this, [this, section] { onPick(section, lists[section]->selectedIndex()); }});
    }
}

void CatalogueBrowser::selectItem(int section, int index) {
    // A remembered pick may be -1 or too large for this catalogue. The section is tested first,
    // because the last test already uses it to index `lists`.
    if (section < 0 || section >= accordion->numWindows() || index < 0 || index >= lists[section]->numItems())
        return;
    accordion->openWindow(section);
    lists[section]->setSelectedIndex(index);
}

void CatalogueBrowser::draw() {
    accordion->setSize(width(), height());
    // The content height is read after the accordion has been given its new size.
    for (const auto& list : lists)
        list->setSize(width(), accordion->contentHeight());
}

} // namespace ks::editors
