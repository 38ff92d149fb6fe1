/*
 * Opens the scene editor, zooms its camera in and drags with the pointer in windows of three
 * shapes. Both ends of a drag are chosen in window pixels and turned into stage points, and the
 * view must then show the same ground under the pointer as when the drag began.
 */
#include "editors/scene/SceneEditor.h"
#include "engine/views/View.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

class EditorCameraDrag : public Journey {
protected:
    static editors::SceneEditor& openEditor() {
        drive::open("editor");
        editors::SceneEditor* editor = nullptr;
        const bool ready = drive::waitUntil([&] {
            for (const auto& child : drive::runningShell().children())
                if ((editor = dynamic_cast<editors::SceneEditor*>(child.get())) && editor->isInitialized())
                    return true;
            return false;
        });
        EXPECT_TRUE(ready);
        return *editor;
    }

    /// Where a pixel of a window of that size lies on the stage, as the window's own input finds it.
    static Point onStage(Point pixel, Point window) {
        // The fit leads from the stage to the window, so its inverse brings a pixel back to the
        // stage.
        return Stage::current().fitTo(window.x, window.y).inverted().transform(pixel);
    }
};

} // namespace

TEST_F(EditorCameraDrag, TheGroundStaysUnderThePointerInAWindowOfAnySize) {
    editors::SceneEditor& editor = openEditor();
    drive::key("C");
    for (int step = 0; step < 5; ++step)
        drive::key("=");
    // At a zoom of 1, a drag that left the zoom out of its sums would still pass.
    ASSERT_EQ(editor.camera().zoom, 1.5);
    for (const Point window : {Point{1296, 604}, Point{640, 900}, Point{1728, 1152}}) {
        drive::resize(static_cast<int>(window.x), static_cast<int>(window.y));
        drive::waitFrames();
        const Point from = onStage(window * 0.5, window);
        // In the window of 1296 by 604 the pointer goes from pixel (648, 302) to (486, 362.4).
        const Point to = onStage(window * 0.5 + Point{-window.x / 8, window.y / 10}, window);
        const Point ground = editor.view->screenToView(from);
        const Point before = editor.viewCentre();
        drive::drag(from, to);
        EXPECT_NE(editor.viewCentre(), before);
        const Point under = editor.view->screenToView(to);
        EXPECT_NEAR(under.x, ground.x, 1e-9) << window.x << " by " << window.y;
        EXPECT_NEAR(under.y, ground.y, 1e-9) << window.x << " by " << window.y;
    }
}

} // namespace ks::test
