/*
 * Pastes a million digits over the zoom box's text in each editor and checks that both the text
 * and the camera's zoom stay as they were.
 */
#include "editors/scene/SceneEditor.h"
#include "platform/widgets/TextWidget.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;

// Gives the editor as soon as it is on the stage, whether or not its tools are up; callers test
// curTool themselves.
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
        // Once this holds, the later lookups use the editor without a null check.
        ASSERT_TRUE(waitUntil([] { return shownEditor() && !shownEditor()->curTool().empty(); })) << editorKey;
        click("camera_tool");
        const double zoom = shownEditor()->camera().zoom;
        const std::string shown = zoomBoxText();
        click("zoom_txt");
        // With all the text selected the paste would replace it, so a full box alone cannot be
        // what keeps the digits out.
        key("Ctrl+A");
        paste(longPaste);
        EXPECT_EQ(zoomBoxText(), shown) << editorKey;
        EXPECT_EQ(shownEditor()->camera().zoom, zoom) << editorKey;
    }
}

} // namespace
} // namespace ks::test
