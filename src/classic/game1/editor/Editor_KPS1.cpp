/*
 * Places a piece with each click on free ground and moves castles in and out as text. Saving shows
 * the current code in a field to copy, and loading parses what was pasted into another. Both
 * fields sit in pop-ups inside `mc`, and the loading one closes only after a code has been
 * accepted.
 */
#include "classic/game1/editor/Editor_KPS1.h"

#include "classic/game1/editor/BuildArea.h"
#include "platform/core/Error.h"
#include "platform/host/Host.h"
#include "platform/text/LongInput.h"
#include "platform/text/TextField.h"

namespace ks::classic::game1 {

void Editor_KPS1::setUp() {
    Editor::setUp();
    // Clears at once, without asking first.
    onClick(*mc, "editor_mc.clear_btn", {buildArea, &BuildArea::clear});
    onClick(*mc, "editor_mc.save_btn", {this, [this] { showField("save_mc", exportStr()); }});
    onClick(*mc, "editor_mc.load_btn", {this, [this] { showField("load_mc", ""); }});
    onClick(*mc, "save_mc.copy_btn", {this, [this] { Host::current().setClipboard(fieldOf("save_mc")); }});
    onClick(*mc, "load_mc.ok_btn", {this, &Editor_KPS1::handleImport});
    closeOn("save_mc", "copy_btn");
    closeOn("save_mc", "ok_btn");
    closeOn("load_mc", "cancel_btn");
    closeOn("help_mc", "ok_btn");
    // The export field shows the castle's own code, which stays when a paste too long to be a code is refused.
    refuseLongInput(*mc->child<TextField>("save_mc.input_txt"), DizeroCode::LONGEST_IMPORTED_CODE, {});
    showPopUp("help_mc");
}

void Editor_KPS1::handleEmptyPress(const PieceType& type, Point stagePoint) {
    // Without this, a click on the panel or a pop-up would also place a piece behind it.
    if (mc->hitTestPoint(stagePoint, true))
        return;
    const Point place = buildArea->globalToLocal(stagePoint);
    addPiece({&type, place.x, place.y});
}

void Editor_KPS1::moveDragged() {
    // The pointer is rounded in the editor's units before it is converted; `mouseDist` is added
    // afterwards because it is in the build area's.
    const Point pointer{roundHalfUp(mouseX()), roundHalfUp(mouseY())};
    BuildArea::place(*dragged, buildArea->matrix().inverted().transform(pointer) + mouseDist);
}

void Editor_KPS1::showField(const std::string& popUp, std::string_view text) {
    mc->setFieldText(popUp + ".input_txt", text);
    showPopUp(popUp);
}

void Editor_KPS1::handleImport() {
    try {
        load(DizeroCode::fromImportedCode(fieldOf("load_mc"), BASE));
        // Reached only if nothing threw.
        unshowPopUp("load_mc");
    } catch (const ParseError&) {
        refuseImport();
    }
}

void Editor_KPS1::refuseImport() {
    // The message takes the place of the bad code, in the pop-up that is still open.
    mc->setFieldText("load_mc.input_txt", "BAD DIZERO DATA! \nPlease be nice and put some better castle code in here.");
}

} // namespace ks::classic::game1
