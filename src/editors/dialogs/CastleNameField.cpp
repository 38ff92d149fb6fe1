/*
 * Builds a labelled text field with a red complaint laid over it, which requireName() shows while
 * the field is empty and which a click or a non-empty setText() hides again.
 */
#include "editors/dialogs/CastleNameField.h"

#include "editors/Controls.h"
#include "platform/display/InputEvents.h"

namespace ks::editors {

namespace {
constexpr int LONGEST_NAME = 24;
constexpr Rgb COMPLAINT_COLOR = 0xFF0000;
} // namespace

void CastleNameField::addChildren() {
    field = addField(this, "Enter a name for your castle:", "name_txt", fieldWidth, {});
    field->setMaxChars(LONGEST_NAME);
    field->addEventListener(MouseEvent::CLICK, {this, [this] { complaint->setVisible(false); }});

    complaint = make<Label>(field.get(), 0, 0, "Please enter a name");
    complaint->setTextColor(COMPLAINT_COLOR);
    // The complaint is a child of the field, so its position is relative to it: a field 200 wide
    // and a label 120 wide give x = 40.
    complaint->move((field->width() - complaint->width()) / 2, (field->height() - complaint->height()) / 2);
    complaint->setVisible(false);
}

void CastleNameField::setText(std::string_view text) {
    field->setText(text);
    if (!text.empty())
        complaint->setVisible(false);
}

std::optional<std::string> CastleNameField::requireName() {
    complaint->setVisible(field->text().empty());
    return field->text().empty() ? std::nullopt : std::optional(field->text());
}

} // namespace ks::editors
