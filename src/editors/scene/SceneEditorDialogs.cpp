#include "editors/scene/SceneEditor.h"

#include "debug/Debug.h"
#include "editors/dialogs/MessageDialogBoxes.h"
#include "editors/dialogs/TextDialogBoxes.h"
#include "editors/hud/EditorHud.h"
#include "engine/common/BundleObjectSerializer.h"
#include "game/GameEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/Cursors.h"

namespace ks::editors {

void SceneEditor::showDialogBox(std::shared_ptr<EditorDialogBox> dialog) {
    closeDialogBox();
    cancelGesture();
    dialogBox = std::move(dialog);
    dialogBox->centreOn({Stage::WIDTH / 2.0, Stage::HEIGHT / 2.0});
    hud->setEnabled(false);
    Cursors::current().select(Cursors::AUTO);
}

void SceneEditor::closeDialogBox() {
    destroyAndReset(dialogBox);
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
        closeDialogBox();
        dispatchEvent(game::GameEvent(game::GameEvent::NEW));
    };
    showYesNoDialogBox(YesNoDialogBox::ARE_YOU_SURE, std::move(question), {this, startAfresh}, closer());
}

void SceneEditor::showExport() {
    showDialogBox(make<ExportDialogBox>(*this, kernel->saveAsObject().toJson(), closer()));
}

void SceneEditor::showImport() {
    showDialogBox(make<ImportDialogBox>(*this, Callback<>{this, &SceneEditor::handleImportLoadClick}, closer()));
}

void SceneEditor::handleImportLoadClick() {
    try {
        const std::string& text = dynamic_cast<ImportDialogBox&>(*dialogBox).text();
        if (tryRestore(*engine::BundleObjectSerializer::fromJson(text))) {
            closeDialogBox();
            return;
        }
    } catch (const Error& error) {
        debug::Debug::warn(error.what());
    }
    showOKDialogBox(
        "ERROR", "Failed to load castle from text. Make sure you dotted your i's and crossed your t's and try again.",
        closer());
}

} // namespace ks::editors
