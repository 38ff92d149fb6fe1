/*
 * Saves, opens, deletes and shares castles through the online service, and turns them into text
 * codes and back. A login leads to loadCloudSave, which fills editorSaves; while that is null,
 * saving and opening are refused. The show methods open dialog boxes whose callbacks return to the
 * handle methods, which check the login again. curEditorSave is the record last saved or opened:
 * it supplies the name for the next save and is what copyCode exports.
 */
#include "editors/castle/OnlineCastles.h"

#include "common/Global.h"
#include "debug/Debug.h"
#include "editors/castle/LevelEditor.h"
#include "editors/dialogs/LoadDialogBox.h"
#include "editors/dialogs/SaveDialogBox.h"
#include "editors/dialogs/ShareDialogBox.h"
#include "editors/hud/EditorHud.h"
#include "engine/common/BundleObjectSerializer.h"
#include "engine/common/PackedBundle.h"
#include "engine/environment/CloudStorageDevice2.h"
#include "platform/host/Host.h"
#include "platform/online/OnlineService.h"
#include "utils/Base64.h"

namespace ks::editors {

using common::Global;
using debug::Debug;
using engine::Bundle;
using engine::BundlePtr;
using Device = engine::CloudStorageDevice2;

namespace {

constexpr std::string_view CONTAINER = "global";
constexpr std::string_view SAVES_KEY = "editorSaves";

// Each reason starts with a space because it is put straight after a full sentence. An unlisted
// code adds nothing, and the message then relies on its number alone.
std::string_view reasonFor(int code) {
    switch (code) {
    case Device::ERROR_DEVICE_ALREADY_LOADED: return " Online storage device already loaded.";
    case Device::ERROR_DEVICE_ALREADY_LOADING: return " Online storage device currently loading.";
    case Device::ERROR_CORRUPT_DATA: return " Save files are corrupt or invalid.";
    case Device::ERROR_VZ_SERVICES_FAILED:
        return " VZ Services are unavailable. Make sure you are connected to the internet and try again.";
    case Device::ERROR_VZ_SERVICES_NOT_LOADED: return " VZ Services failed to load.";
    case Device::ERROR_VZ_SERVICES_NOT_LOGGED_IN: return " Not logged in to VZ.";
    default: return "";
    }
}

void handleLoadCloudStorageError(int code) {
    const std::string numbered = fmt::format("Error code {}.", code);
    // A conflict is only a warning, as the user can settle it by choosing a version; the other
    // codes are fatal.
    if (code == Device::ERROR_LOCAL_CLOUD_CONFLICT)
        Debug::warn("There is a conflict between a locally stored version of your game save and a version stored "
                    "online. Please select which game-save version to use.",
                    numbered);
    else if (code == Device::ERROR_LSO_LOAD_FAILED)
        Debug::fatal("Failed to load online storage. LSO failed to load.", code);
    else
        Debug::fatal(fmt::format("Failed to load online storage.{}", reasonFor(code)), numbered);
}

// The service may be absent altogether, so it is tested before it is asked.
bool hasUser() {
    return Global::vzi() && Global::vzi()->isLoggedIn();
}

} // namespace

OnlineCastles::OnlineCastles(LevelEditor& editor) : editor(&editor) {}

// A failed reply changes nothing. A logout drops the container and both records, so that later
// saves and loads are refused.
void OnlineCastles::handleVZILogin(const LoginReply& reply) {
    if (!reply.success)
        return;
    const std::shared_ptr<Device>& device = Global::cloudStorage();
    if (!reply.loggedIn) {
        Global::globalSaveContainer() = editorSaves = curEditorSave = nullptr;
    } else if (device && (Global::globalSaveContainer() || hasUser())) {
        // A device that is already loaded, as after logging out and in again, is opened at once.
        // Otherwise loadCloudSave waits for the load to finish.
        if (device->isLoaded())
            loadCloudSave();
        else
            device->load({this, &OnlineCastles::loadCloudSave}, &handleLoadCloudStorageError);
    }
    // The reply can come before the view is ready, when there is no HUD yet.
    if (editor->hud)
        reply.loggedIn ? editor->hud->onLogin() : editor->hud->onLogout();
}

// Needs a loaded device. On first use it creates the container and an empty bundle of saves, so a
// new user gets an empty list and not a refusal.
void OnlineCastles::loadCloudSave() {
    Device& device = *Global::cloudStorage();
    const BundlePtr container =
        device.containerExists(CONTAINER) ? device.openContainer(CONTAINER) : device.createContainer(CONTAINER);
    Global::globalSaveContainer() = container;
    if (!container->getBundle(SAVES_KEY))
        container->putBundle(SAVES_KEY, engine::makeBundle());
    editorSaves = container->getBundle(SAVES_KEY);
}

// The caller passes the condition because it differs: saving and opening need editorSaves, while
// sharing needs only a logged-in user.
bool OnlineCastles::requireLogin(bool loggedIn) {
    if (!loggedIn)
        showError("You must be logged in to save, open or share castles.");
    return loggedIn;
}

void OnlineCastles::showError(std::string text) {
    editor->showOKDialogBox("ERROR", std::move(text), editor->closer());
}

void OnlineCastles::showSave() {
    if (!requireLogin(editorSaves != nullptr))
        return;
    // Offers the name of the castle last saved or opened, or an empty one for a castle without a
    // record.
    const std::string current = curEditorSave ? curEditorSave->getString("name").value_or("") : "";
    const Callback<const std::string&> onSave{this, &OnlineCastles::handleSaveClick};
    editor->showDialogBox(make<SaveDialogBox>(*editor, editorSaves, current, onSave, editor->closer()));
}

void OnlineCastles::showLoad() {
    if (!requireLogin(editorSaves != nullptr))
        return;
    const LoadDialogBox::OnName onLoad{this, &OnlineCastles::handleLoadClick};
    const LoadDialogBox::OnName onDelete{this, &OnlineCastles::handleLoadDeleteClick};
    editor->showDialogBox(make<LoadDialogBox>(*editor, editorSaves, onLoad, onDelete, editor->closer()));
}

void OnlineCastles::showShare() {
    if (!requireLogin(hasUser()))
        return;
    const ShareDialogBox::OnShare onShare{this, &OnlineCastles::handleShareClick};
    editor->showDialogBox(make<ShareDialogBox>(*editor, editor->takePicture(), onShare, editor->closer()));
}

// The user can log out while any of these dialog boxes is up.

void OnlineCastles::handleSaveClick(const std::string& name) {
    if (!requireLogin(editorSaves != nullptr))
        return;
    // Other methods read this layout: showSave takes the name and restoreRecord the castle under
    // "data". Records are keyed by name, so saving under a used name replaces the older castle.
    curEditorSave = engine::makeBundle({{"name", name},
                                        {"player", Global::vzi()->getUsername()},
                                        {"date", Global::getDateFormatted()},
                                        {"data", editor->snapshot()}});
    editorSaves->putBundle(name, curEditorSave);
    editor->closeDialogBox();
    Global::save();
}

void OnlineCastles::handleLoadClick(const std::string& name) {
    if (!requireLogin(editorSaves != nullptr))
        return;
    // The box is closed first, so that the error below can open its own.
    editor->closeDialogBox();
    const BundlePtr record = editorSaves->getBundle(name);
    // The current record changes only once the castle has been restored; a missing or refused one
    // leaves it as it was.
    if (record && restoreRecord(*record))
        curEditorSave = record;
    else
        showError("Failed to open this saved castle.");
}

void OnlineCastles::handleLoadDeleteClick(const std::string& name) {
    if (!requireLogin(editorSaves != nullptr))
        return;
    // curEditorSave is left alone, so the castle under edit keeps its name even if its own save is
    // deleted.
    editorSaves->remove(name);
    Global::save(false);
}

void OnlineCastles::handleShareClick(const std::string& name, std::shared_ptr<BitmapData> thumbnail) {
    if (!requireLogin(hasUser()))
        return;
    const Bundle payload{{"name", name}, {"player", Global::vzi()->getUserName()}, {"data", editor->snapshot()}};
    const std::string code = engine::packBundle(payload);
    // The answer, good or bad, replaces the dialog box.
    editor->dialogBox->setEnabled(false);
    Global::vzi()->submitGameShare(name, code, {this, &OnlineCastles::handleGameShareSubmitted}, std::move(thumbnail));
}

void OnlineCastles::handleGameShareSubmitted(const GameShareReply& reply) {
    // The answer can arrive after the editor has stopped, when there is nothing to show a dialog
    // box on.
    if (!editor->isInitialized())
        return;
    if (reply.success)
        editor->showOKDialogBox(
            "SUCCESS!",
            "Your castle has been submitted to the Dadivu'r Avodoz. Check out the latest castles to view it.",
            editor->closer());
    else
        showError("Failed to submit game share. Reason: " + reply.error);
}

// Serves saved records and pasted codes alike. False means that there is no castle under "data" or
// that the editor refused it.
bool OnlineCastles::restoreRecord(const Bundle& record) {
    const BundlePtr castle = record.getBundle("data");
    return castle && editor->tryRestore(*castle);
}

// Copies the record as it was last saved or opened, so later edits are not in the code until the
// castle is saved again.
void OnlineCastles::copyCode(CodeFormat format) {
    if (!curEditorSave) {
        Debug::error("You must save this castle first before copying the code.");
    } else if (format == CodeFormat::Json) {
        const std::string text = engine::BundleObjectSerializer::toJson(*curEditorSave);
        Host::current().setClipboard(text);
        Debug::out("JSON copied.", text.size(), " bytes.");
    } else {
        const std::string text = engine::packBundle(*curEditorSave);
        Host::current().setClipboard(text);
        // Decoded only to report the packed size and not the length of the text: 400 characters
        // without padding stand for 300 bytes.
        Debug::out("Bytes copied.", utils::Base64::decode(text).size(), " bytes.");
    }
}

// Text that can't be parsed throws, and is turned into a warning and false. On either kind of
// failure the current record stays.
bool OnlineCastles::loadCode(std::string_view text, CodeFormat format) {
    try {
        if (!restoreRecord(*(format == CodeFormat::Json ? engine::BundleObjectSerializer::fromJson(text)
                                                        : engine::unpackBundle(text))))
            return false;
    } catch (const Error& error) {
        Debug::warn(error.what());
        return false;
    }
    // The castle from a code has no save of its own. The next save therefore starts with an empty
    // name, and copyCode asks for a save first.
    curEditorSave = nullptr;
    return true;
}

} // namespace ks::editors
