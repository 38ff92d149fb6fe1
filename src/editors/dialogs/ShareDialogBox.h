#pragma once

#include "editors/dialogs/EditorDialogBox.h"

namespace ks::inline platform {
class BitmapData;
}

namespace ks::editors {

class CastleNameField;

/// Asks for the name under which to share a castle, beside its thumbnail.
class ShareDialogBox : public EditorDialogBox {
public:
    /// Receives the name and the thumbnail, which is null if there was no picture.
    using OnShare = Callback<const std::string&, std::shared_ptr<BitmapData>>;

    ShareDialogBox(SceneEditor& editor, const std::shared_ptr<BitmapData>& picture, OnShare onShare,
                   Callback<> onClose);

protected:
    void addChildren() override;

private:
    void handleShareClick();

    std::shared_ptr<BitmapData> thumbnail;
    OnShare onShare;
    std::shared_ptr<CastleNameField> nameField;
};

} // namespace ks::editors
