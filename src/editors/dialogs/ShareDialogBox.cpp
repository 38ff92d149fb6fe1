/*
 * Shows a thumbnail beside a name field and passes both to a callback when the share button is
 * clicked. The picture is scaled once, in the constructor, and that one bitmap serves both the
 * display and the callback.
 */
#include "editors/dialogs/ShareDialogBox.h"

#include "editors/Controls.h"
#include "editors/Layout.h"
#include "editors/dialogs/CastleNameField.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/widgets/Panel.h"

namespace ks::editors {

namespace {

constexpr Point SIZE{400, 250};
constexpr int THUMBNAIL_WIDTH = 135;
constexpr int THUMBNAIL_HEIGHT = 90;

/// As wide as the picture, and cut off below.
std::shared_ptr<BitmapData> thumbnailOf(const std::shared_ptr<BitmapData>& picture) {
    auto thumbnail = std::make_shared<BitmapData>(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, false, 0xFF000000);
    // The width alone sets the scale, so the proportions are kept. A picture of 540 by 400 is
    // scaled by 0.25 to a height of 100, of which the top 90 remain; one of 540 by 300 becomes 75
    // high and leaves 15 black rows below.
    const double scale = static_cast<double>(THUMBNAIL_WIDTH) / picture->width();
    thumbnail->draw(Texture(picture), {.matrix = Matrix::scaling(scale, scale)});
    return thumbnail;
}

} // namespace

ShareDialogBox::ShareDialogBox(SceneEditor& editor, const std::shared_ptr<BitmapData>& picture, OnShare onShare,
                               Callback<> onClose)
    : EditorDialogBox(editor, "SHARE YOUR DIZERO", SIZE, std::move(onClose)),
      thumbnail(picture ? thumbnailOf(picture) : nullptr), onShare(std::move(onShare)) {}

void ShareDialogBox::addChildren() {
    EditorDialogBox::addChildren();
    const auto row = addRow(window.get(), SPACING);
    row->move(SPACING, SPACING);
    const auto frame = make<Panel>(row.get());
    // Sized with or without a thumbnail, so that the name field, whose width allows for the frame,
    // keeps its place.
    frame->setSize(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT);
    if (thumbnail)
        frame->content()->addChild(make<Bitmap>(thumbnail));
    nameField = make<CastleNameField>(row.get(), room().width - THUMBNAIL_WIDTH - SPACING);
    placeFooter(*addButton(window.get(), "SHARE", {this, &ShareDialogBox::handleShareClick}, "IconShare"));
}

void ShareDialogBox::handleShareClick() {
    // Without a name from requireName nothing is shared.
    if (const std::optional<std::string> name = nameField->requireName())
        onShare(*name, thumbnail);
}

} // namespace ks::editors
