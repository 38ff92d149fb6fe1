/*
 * Offers one button for a selected BlockCharacter, which opens the dialog through
 * LevelEditor::showCharacterDialog, so the module belongs in a LevelEditor.
 */
#include "editors/modules/CharacterModule.h"

#include "editors/Controls.h"
#include "editors/castle/LevelEditor.h"
#include "games/dynamics/blocks/BlockCharacter.h"

namespace ks::editors {

bool CharacterModule::serves(const engine::Entity& entity) {
    return dynamic_cast<const games::BlockCharacter*>(&entity) != nullptr;
}

void CharacterModule::addChildren() {
    make<PushButton>(this, 0, 0, "EDIT DIALOG",
                     Callback<>{editor.as<LevelEditor>(), &LevelEditor::showCharacterDialog});
}

} // namespace ks::editors
