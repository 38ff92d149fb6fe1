/*
 * Shows a text in an area above one button, either to copy it to the clipboard or to load what was
 * entered. The base class makes the area and lays it out, while each subclass makes the button,
 * which must exist before the first draw.
 */
#include "editors/dialogs/TextDialogBoxes.h"

#include "editors/Controls.h"
#include "platform/host/Host.h"
#include "platform/text/LongInput.h"
#include "platform/widgets/TextWidget.h"

namespace ks::editors {

namespace {
constexpr Point SIZE{400, 150};
}

TextDialogBox::TextDialogBox(SceneEditor& editor, std::string title, std::string text, Callback<> onClose,
                             std::size_t longestText, Callback<> onTooLong)
    : EditorDialogBox(editor, std::move(title), SIZE, std::move(onClose)),
      area(make<TextArea>(window.get(), 0, 0, std::move(text))) {
    area->setName("scene_txt");
    refuseLongInput(area->textField(), longestText, std::move(onTooLong));
}

const std::string& TextDialogBox::text() const {
    return area->text();
}

void TextDialogBox::setText(std::string_view text) {
    area->setText(text);
}

void TextDialogBox::draw() {
    EditorDialogBox::draw();
    // The button is placed first, because the area fills the rectangle that placeFooter returns.
    fill(*area, placeFooter(*button));
}

void ExportDialogBox::addChildren() {
    TextDialogBox::addChildren();
    // The text is read at the click, not when the button is made, so the copy includes any edits.
    button = addButton(window.get(), "COPY TO CLIPBOARD", {this, [this] { Host::current().setClipboard(text()); }});
}

ImportDialogBox::ImportDialogBox(SceneEditor& editor, Callback<> onLoad, Callback<> onClose, std::size_t longestText,
                                 Callback<> onTooLong)
    : TextDialogBox(editor, "IMPORT", "", std::move(onClose), longestText, std::move(onTooLong)) {
    button = addButton(window.get(), "LOAD AS NEW DIZERO", std::move(onLoad));
}

} // namespace ks::editors
