/*
 * Asks for a name, starting from the present one or from a prompt, and passes the text on when the
 * save button is pressed.
 */
#include "classic/game2/builder/dialogs/EditorSavePopup.h"

#include "platform/text/TextField.h"

#include <utility>

namespace ks::classic::game2 {

void EditorSavePopup::init(const std::string& dizeroName, std::span<const SavedDizero> saved,
                           const Callback<const std::string&>& onSave) {
    listDizeros(saved);

    const auto field = child<TextField>("name_txt");
    field->setText(dizeroName.empty() ? "Enter Dizero Name Here" : dizeroName);
    // Listened to just for the prompt, so that a click doesn't wipe a name that was given.
    if (dizeroName.empty())
        field->addEventListener(MouseEvent::CLICK, {this, &EditorSavePopup::clearPlaceholder});

    // The text is read at the press; an empty field makes the press do nothing.
    const auto save = [field, onSave] {
        if (!field->text().empty())
            onSave(field->text());
    };
    child("save_btn")->addEventListener(MouseEvent::CLICK, {this, save});
}

void EditorSavePopup::clearPlaceholder() {
    // `exchange` returns the former flag, so the first click clears the field and later ones leave
    // the typed text alone.
    if (!std::exchange(nameClicked, true))
        setFieldText("name_txt", "");
}

} // namespace ks::classic::game2
