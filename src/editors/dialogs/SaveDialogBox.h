#pragma once

#include "editors/dialogs/EditorDialogBox.h"
#include "engine/dynamics/Bundle.h"

namespace ks::inline platform {
class List;
}

namespace ks::editors {

class CastleNameField;

/// Asks for the name under which to save a castle, and asks again before one is overwritten.
class SaveDialogBox : public EditorDialogBox {
public:
    /// The castle called `currentName`, if there is one, starts selected.
    SaveDialogBox(SceneEditor& editor, engine::BundlePtr saves, std::string currentName,
                  Callback<const std::string&> onSave, Callback<> onClose);

protected:
    void addChildren() override;

private:
    void handleSelect();
    void handleSaveClick();

    engine::BundlePtr saves;
    std::string currentName;
    Callback<const std::string&> onSave;
    std::shared_ptr<List> rows;
    std::shared_ptr<CastleNameField> nameField;
};

} // namespace ks::editors
