/*
 * Builds a tool panel from a symbol of the editor's library and gives a button, looked up by its
 * path, both its click callback and its roll-over text.
 */
#include "classic/game2/builder/EditorPanel.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/builder/Editor.h"

namespace ks::classic::game2 {

EditorPanel::EditorPanel(Editor& edit, std::string_view symbol)
    : MovieClip(edit.context().library(), symbol), edit(edit) {}

void EditorPanel::wireButton(std::string_view path, std::string_view rollOver, const Callback<>& onClick) {
    const auto button = child(path);
    button->addEventListener(MouseEvent::CLICK, onClick);
    edit.addButtonRollOver(button, rollOver);
}

} // namespace ks::classic::game2
