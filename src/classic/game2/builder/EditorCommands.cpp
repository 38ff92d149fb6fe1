/*
 * Carries out the global bar's commands: it opens the dialogs, acts on their answers and announces
 * the outcome through the editor. It holds its own list of saved castles, made from the codes
 * given at the start. Saving and deleting change that list first and then send the whole of it to
 * the root, while loading hands an entry back to the editor. A share goes out as an event, and its
 * answer returns later through `showSubmitResponse`.
 */
#include "classic/game2/builder/EditorCommands.h"

#include "classic/game2/Popups.h"
#include "classic/game2/builder/BuilderEdition.h"
#include "classic/game2/builder/Editor.h"
#include "classic/game2/builder/dialogs/EditorLoadPopup.h"
#include "classic/game2/builder/dialogs/EditorSavePopup.h"
#include "classic/game2/builder/dialogs/EditorSharePopup.h"
#include "game/Links.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/online/OnlineReplies.h"
#include "platform/text/LongInput.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

constexpr std::string_view GUIDE_PATH = "/guide/keepsmash-2-level-editor-guide";
constexpr bool STAYS_OPEN = false;

} // namespace

EditorCommands::EditorCommands(Editor& edit, Popups& popups, const std::vector<std::string>& savedCodes)
    : edit(edit), popups(popups) {
    // The names are not passed separately but read out of each code. Each text gets one entry, in
    // the order given.
    for (const std::string& text : savedCodes) {
        DizeroCode code;
        code.fromString(text);
        savedDizeros.push_back({.name = code.dizeroName, .code = text});
    }
}

void EditorCommands::showSave() {
    const auto dialog = make<EditorSavePopup>(edit.context().library());
    dialog->init(edit.castle().dizeroName, savedDizeros, {this, &EditorCommands::saveAs});
    const auto popup = popups.createPopup(dialog);
    popup->setButtonCallback("close_btn");
    popup->setButtonCallback("export_btn", {this, &EditorCommands::showExport});
    popup->show();
}

// The castle takes the name before it is exported, because the list is later rebuilt from the
// names inside the codes.
void EditorCommands::saveAs(const std::string& name) {
    edit.castle().dizeroName = name;
    const std::string code = edit.castle().exportCode();
    // Searches from the end, so among equal names the latest entry is overwritten: with A, B, A in
    // the list, saving as A replaces the third. A new name goes to the end.
    const auto namesake = std::ranges::find(savedDizeros.rbegin(), savedDizeros.rend(), name, &SavedDizero::name);
    if (namesake == savedDizeros.rend())
        savedDizeros.push_back({.name = name, .code = code});
    else
        namesake->code = code;
    popups.getPopup()->unshow();
    saveSavedDizeros();
}

void EditorCommands::showLoad() {
    const auto dialog = make<EditorLoadPopup>(edit.context().library());
    dialog->init(savedDizeros, {this, &EditorCommands::load}, {this, &EditorCommands::deleteSaved});
    const auto popup = popups.createPopup(dialog);
    popup->setButtonCallback("close_btn");
    popup->setButtonCallback("import_btn", {this, &EditorCommands::showImport});
    popup->show();
}

// `index` counts in the list's current order and must be within it. The dialog closes first, since
// the import may put up a message of its own.
void EditorCommands::load(std::size_t index) {
    popups.getPopup()->unshow();
    edit.importCode(savedDizeros[index].name, savedDizeros[index].code);
}

// Later entries move down by one: after deleting 1 from a list of four, the former 2 is 1. An
// index taken before the deletion no longer fits.
void EditorCommands::deleteSaved(std::size_t index) {
    savedDizeros.erase(savedDizeros.begin() + static_cast<std::ptrdiff_t>(index));
    saveSavedDizeros();
}

// Sends the complete list each time, not the change, so deleting the last entry announces an empty
// one. The codes alone are enough, as they carry the names.
void EditorCommands::saveSavedDizeros() {
    KPS2Params params;
    for (const SavedDizero& saved : savedDizeros)
        params.savedDizeros.push_back(saved.code);
    edit.announce(KPS2Event::SAVE_DIZERO, std::move(params));
}

void EditorCommands::showExport() {
    const auto popup = popups.createPopup("ExportPopup");
    popup->setTextField("label_txt", edit.castle().exportCode());
    // Lets the player mark and copy the code by hand as well as with the button.
    popup->graphic->child<TextField>("label_txt")->setSelectable(true);
    popup->setButtonCallback("copy_btn", {this, [this] { Host::current().setClipboard(edit.castle().exportCode()); }});
    popup->setButtonCallback("close_btn");
    popup->show();
}

void EditorCommands::showImport() {
    const auto popup = popups.createPopup("ImportPopup");
    const auto field = popup->graphic->child<TextField>("label_txt");
    popup->setButtonCallback("import_btn", {this, [this, field] {
                                                // A pasted code comes from anyone; the builder's own castles go back
                                                // and forth whatever their size.
                                                edit.importCode({}, field->text(), DizeroCode::MOST_IMPORTED_PIECES);
                                            }});
    popup->setButtonCallback("close_btn");
    // Refused before it goes in, so that a paste of anything at all takes no time to lay out.
    refuseLongInput(*field, DizeroCode::LONGEST_IMPORTED_CODE, {this, [this] { edit.refuseCode(); }});
    popup->show();
    // The focus lasts only while the popup is open, because `Editor::update` clears it on a frame
    // without one.
    Stage::current().setFocus(field);
}

void EditorCommands::showShare() {
    // Taken once, before the dialog exists, so the picture the player sees there is the very one
    // that is sent.
    const auto thumbnail = edit.workArea().takeThumbnail();
    const auto dialog = make<EditorSharePopup>(edit.context(), shared(&edit));
    dialog->init(thumbnail, {this, [this, thumbnail] { shareDizeroCode(thumbnail); }});
    const auto popup = popups.createPopup(dialog);
    popup->setButtonCallback("cancel_btn");
    popup->show();
}

// The share dialog is closed before the wait is shown. Only an edition with `sharesOffline` shows
// that wait from here.
void EditorCommands::shareDizeroCode(std::shared_ptr<BitmapData> thumbnail) {
    popups.getPopup()->unshow();
    sendDizero(KPS2Event::SHARE_DIZERO, std::move(thumbnail));
    if (BuilderEdition::of(edit.context()).sharesOffline)
        popups.showLoadingPopup("Submitting your castle to the Dadivu'r Avodoz...");
}

void EditorCommands::showSubmitResponse(const GameShareReply& reply) {
    if (!reply.success) {
        popups.showOKPopup("Sorry but your castle cannot be submitted at this time.\nPlease try again later.");
        return;
    }
    const auto popup = popups.createPopup("ShareSuccessPopupMC");
    popup->setTextField("url_txt", reply.share.url);
    // The callback keeps its own copy of the address, since `reply` is only a reference and the
    // button may be pressed long after this call. The popup stays, so the player can still view
    // the castle after copying.
    popup->setButtonCallback("copy_btn", {this, [url = reply.share.url] { Host::current().setClipboard(url); }},
                             STAYS_OPEN);
    popup->setButtonCallback("viewDizero_btn", {this, [this] { edit.announce(KPS2Event::GOTO_SHARE); }});
    popup->setButtonCallback("done_btn");
    popup->show();
}

void EditorCommands::showTutorial() {
    const auto openGuide = [this] { game::Links::open(edit.context().library(), "guide", GUIDE_PATH); };
    const auto popup = popups.createPopup("EditorTutorialPopup");
    popup->setButtonCallback("video_btn", {this, openGuide}, STAYS_OPEN);
    popup->setButtonCallback("close_btn");
    popup->show();
}

// Exports the castle as it stands at this call, so edits that were never saved are included. The
// thumbnail is handed over, not copied.
void EditorCommands::sendDizero(EventType<KPS2Event> type, std::shared_ptr<BitmapData> thumbnail) {
    const EditedCastle& castle = edit.castle();
    edit.announce(
        type, {.dizeroName = castle.dizeroName, .dizeroCode = castle.exportCode(), .thumbnail = std::move(thumbnail)});
}

} // namespace ks::classic::game2
