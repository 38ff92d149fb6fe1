#pragma once

#include "editors/Catalogue.h"
#include "editors/EditorComponent.h"

namespace ks::inline platform {
class Accordion;
}

namespace ks::ui {
class DisplayObjectList;
}

namespace ks::editors {

/// A catalogue as an accordion of icon lists, one to a section. Each list keeps a highlight of its own.
class CatalogueBrowser : public EditorComponent {
public:
    /// `onPick` receives a section and an item's index in it, or -1 when a click took the highlight off.
    CatalogueBrowser(SceneEditor& editor, DisplayObjectContainer* parent, const Catalogue& catalogue,
                     Callback<int, int> onPick);

    /// Opens the section and acts as a click on the item. Passes over one that does not exist.
    void selectItem(int section, int index);
    void draw() override;

protected:
    void addChildren() override;

private:
    const Catalogue& catalogue;
    Callback<int, int> onPick;
    std::shared_ptr<Accordion> accordion;
    std::vector<std::shared_ptr<ui::DisplayObjectList>> lists;
};

/// A list with an icon for each item.
std::shared_ptr<ui::DisplayObjectList> addIconList(Component* parent, SceneEditor& editor,
                                                   const std::vector<CatalogueItem>& items);

} // namespace ks::editors
