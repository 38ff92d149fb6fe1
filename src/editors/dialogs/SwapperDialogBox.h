#pragma once

#include "editors/Catalogue.h"
#include "editors/dialogs/EditorDialogBox.h"

namespace ks::editors {

class CatalogueBrowser;
class EntityNames;

/// Offers the catalogue in place of the one selected entity. It stays open, so several can be tried.
class SwapperDialogBox : public EditorDialogBox {
public:
    /// The catalogue must outlive it.
    SwapperDialogBox(SceneEditor& editor, const Catalogue& catalogue, Callback<const CatalogueItem&> onSwap,
                     Callback<> onClose);

    void draw() override;

protected:
    void addChildren() override;

private:
    void handlePick(int section, int index);

    const Catalogue& catalogue;
    Callback<const CatalogueItem&> onSwap;
    std::shared_ptr<EntityNames> names;
    std::shared_ptr<CatalogueBrowser> browser;
};

} // namespace ks::editors
