#include "editors/scene/SceneEditor.h"
#include "platform/widgets/TextWidget.h"
#include "support/Journey.h"
#include "support/LongPaste.h"

namespace ks::test {
namespace {

using namespace drive;

void openEditor(const char* key) {
    open(key);
    ASSERT_TRUE(waitUntil([] { return shows("IMPORT"); }, 30'000));
}

void openTextBox(const char* key, const char* box = "=IMPORT") {
    openEditor(key);
    click(box);
    click("scene_txt");
}

constexpr const char* CASTLE_REFUSAL =
    "That text is too long to be a castle, so it was not pasted. Your castle is unchanged.";
constexpr const char* MAP_REFUSAL = "That text is too long to be a map, so it was not pasted. Your map is unchanged.";

TEST_F(LongPaste, EveryImportFieldRefusesItBeforeItGoesInAndSaysSo) {
    expectEachRefuses({
        {"castle editor", [] { openTextBox("editor"); }, CASTLE_REFUSAL},
        {"map editor", [] { openTextBox("map_editor"); }, MAP_REFUSAL},
    });
}

/// A field that shows a castle's code, or takes its name, lays out a paste as slowly as an import field does.
TEST_F(LongPaste, TheFieldsThatShowACodeOrTakeANameRefuseItToo) {
    expectEachRefuses({
        {"castle editor's export box", [] { openTextBox("editor", "=EXPORT"); }, CASTLE_REFUSAL},
        {"map editor's export box", [] { openTextBox("map_editor", "=EXPORT"); }, MAP_REFUSAL},
        // The field, and the objective's row, keep the name it had.
        {"castle editor's objective name",
         [] {
             openEditor("editor");
             click("settings_tool");
             click("=EDIT OBJECTIVES");
             click("=ADD");
             click("=killX | Pretty Name");
             click("name_txt");
         },
         "killX | Pretty Name"},
    });
}

editors::SceneEditor* shownEditor() {
    for (const auto& child : runningShell().children())
        if (auto* editor = dynamic_cast<editors::SceneEditor*>(child.get()))
            return editor;
    return nullptr;
}

std::string zoomBoxText() {
    const auto box = std::dynamic_pointer_cast<InputText>(find("zoom_txt"));
    return box ? box->text() : "(no zoom box)";
}

using ZoomPaste = Journey;

/// Digits, which the box takes, so that one cut to the box's four would change the zoom.
TEST_F(ZoomPaste, TheZoomBoxesRefuseALongPasteWholeAndKeepTheirZoom) {
    const std::string longPaste(1'000'000, '5');
    for (const char* editorKey : {"editor", "map_editor"}) {
        restart();
        open(editorKey);
        ASSERT_TRUE(waitUntil([] { return shownEditor() && !shownEditor()->curTool().empty(); })) << editorKey;
        click("camera_tool");
        const double zoom = shownEditor()->camera().zoom;
        const std::string shown = zoomBoxText();
        click("zoom_txt");
        key("Ctrl+A");
        paste(longPaste);
        EXPECT_EQ(zoomBoxText(), shown) << editorKey;
        EXPECT_EQ(shownEditor()->camera().zoom, zoom) << editorKey;
    }
}

} // namespace
} // namespace ks::test
