#pragma once

#include "editors/dialogs/EditorDialogBox.h"
#include "engine/dynamics/Bundle.h"

namespace ks::inline platform {
class HBox;
class List;
} // namespace ks::inline platform

namespace ks::editors {

/// Opens or deletes a saved castle, each after a question.
class LoadDialogBox : public EditorDialogBox {
public:
    using OnName = Callback<const std::string&>;

    LoadDialogBox(SceneEditor& editor, engine::BundlePtr saves, OnName onLoad, OnName onDelete, Callback<> onClose);

protected:
    void addChildren() override;

private:
    void handleSelect();
    void handleOpenClick();
    void handleDeleteClick();

    engine::BundlePtr saves;
    OnName onLoad;
    OnName onDelete;
    std::shared_ptr<List> rows;
    std::shared_ptr<HBox> buttons;
};

} // namespace ks::editors
