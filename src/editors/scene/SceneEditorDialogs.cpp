/*
 * Shows modal dialog boxes over the editor and carries the scene out and in as JSON text. The
 * boxes go through `showDialogBox`, which replaces the one before and disables the HUD;
 * `isListening` reads that state, so updates and presses are ignored until `closeDialogBox`
 * enables it again. An import is parsed, counted and given to `tryRestore`, and a failure on the
 * way ends in an error box.
 */
#include "editors/scene/SceneEditor.h"

#include "debug/Debug.h"
#include "editors/dialogs/MessageDialogBoxes.h"
#include "editors/dialogs/TextDialogBoxes.h"
#include "editors/hud/EditorHud.h"
#include "engine/common/BundleObjectSerializer.h"
#include "game/GameEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/Cursors.h"

#include <fmt/format.h>

namespace ks::editors {

namespace {
constexpr std::string_view ENTITIES_KEY = "entities";
constexpr const char* IMPORT_ERROR = "ERROR";
} // namespace

void SceneEditor::showDialogBox(std::shared_ptr<EditorDialogBox> dialog) {
    closeDialogBox();
    // The release of a button held now will be ignored while the HUD is disabled, so the press is
    // forgotten here.
    cancelGesture();
    dialogBox = std::move(dialog);
    dialogBox->centreOn({Stage::WIDTH / 2.0, Stage::HEIGHT / 2.0});
    // After `closeDialogBox` above, which enables the HUD.
    hud->setEnabled(false);
    Cursors::current().select(Cursors::AUTO);
}

void SceneEditor::closeDialogBox() {
    destroyAndReset(dialogBox);
    // There is no HUD any more once `stopEditing` has run.
    if (hud)
        hud->setEnabled(true);
}

void SceneEditor::showOKDialogBox(std::string title, std::string text, Callback<> onOk) {
    showDialogBox(make<OKDialogBox>(*this, std::move(title), std::move(text), std::move(onOk)));
}

void SceneEditor::showYesNoDialogBox(std::string title, std::string text, Callback<> onYes, Callback<> onNo) {
    showDialogBox(make<YesNoDialogBox>(*this, std::move(title), std::move(text), std::move(onYes), std::move(onNo)));
}

void SceneEditor::confirmNewScene(std::string question) {
    const auto startAfresh = [this] {
        // Closed before the event goes out, so its listeners find the HUD enabled and no box up.
        closeDialogBox();
        dispatchEvent(game::GameEvent(game::GameEvent::NEW));
    };
    showYesNoDialogBox(YesNoDialogBox::ARE_YOU_SURE, std::move(question), {this, startAfresh}, closer());
}

void SceneEditor::showExport() {
    showDialogBox(make<ExportDialogBox>(*this, kernel->saveAsObject().toJson(), closer(), traits.longestImportedText,
                                        Callback<>{this, &SceneEditor::refuseLongPaste}));
}

void SceneEditor::showImport() {
    showDialogBox(make<ImportDialogBox>(*this, Callback<>{this, &SceneEditor::handleImportLoadClick}, closer(),
                                        traits.longestImportedText, Callback<>{this, &SceneEditor::refuseLongPaste}));
}

void SceneEditor::handleImportLoadClick() {
    try {
        const std::string& text = dynamic_cast<ImportDialogBox&>(*dialogBox).text();
        const engine::BundlePtr scene = engine::BundleObjectSerializer::fromJson(text);
        // A few thousand pieces on one spot would take minutes to settle, so the scene stays as it is.
        if (const std::size_t count = scene->bundles(ENTITIES_KEY).size(); count > traits.mostImportedEntities)
            return showOKDialogBox(IMPORT_ERROR,
                                   fmt::format("That {0} has {1} pieces, and a {0} can have at most {2}. Your {0} "
                                               "is unchanged.",
                                               traits.sceneName, count, traits.mostImportedEntities),
                                   closer());
        // When this gives false the old scene is in place, and control falls through to the same
        // error box that a parse error reaches.
        if (tryRestore(*scene)) {
            closeDialogBox();
            return;
        }
    } catch (const Error& error) {
        debug::Debug::warn(error.what());
    }
    showOKDialogBox(
        IMPORT_ERROR,
        "Failed to load castle from text. Make sure you dotted your i's and crossed your t's and try again.", closer());
}

void SceneEditor::refuseLongPaste() {
    // Takes the place of the import or export box that called it, since only one can be up, so OK
    // leads back to the editor and not to that box.
    showOKDialogBox(IMPORT_ERROR,
                    fmt::format("That text is too long to be a {0}, so it was not pasted. Your {0} is unchanged.",
                                traits.sceneName),
                    closer());
}

} // namespace ks::editors
