/*
 * Checks that dragging the editor's camera keeps the same ground under the pointer. A drag starts
 * at a known scene point, and afterwards that point must lie where the pointer was released, both
 * by the view's own conversion and by the matrices that place the picture. One test varies the
 * window's size and shape, the other the scale between the sprite layer and the display list above
 * it.
 */
#include "editors/scene/SceneEditor.h"
#include "engine/views/View.h"
#include "engine/views3d/GpuView.h"
#include "platform/display/Stage.h"
#include "platform/sprites/SpriteLayer.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

class EditorCameraDrag : public Journey {
protected:
    static editors::SceneEditor& openEditor() {
        drive::open("editor");
        editors::SceneEditor* editor = nullptr;
        // Loading takes several frames, so the shell's children are searched again on each try.
        // The cast leaves its match in editor, and the search ends only at one that has finished
        // initialising.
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
        // The fit leads from stage to window, so its inverse takes a window pixel back to the
        // stage.
        return Stage::current().fitTo(window.x, window.y).inverted().transform(pixel);
    }

    /// The pixel of a window of that size at which the sprite layer draws a world point, as the window draws it.
    static Point drawnAt(Point world, const editors::SceneEditor& editor, Point window) {
        const auto& view = dynamic_cast<const engine::GpuView&>(*editor.view);
        // The order matters: from the scene into the layer's picture, from there to the stage, and
        // last to the window.
        const Matrix toWindow =
            view.gpuLayer->contentMatrix().then(view.gpu()->toStage()).then(Stage::current().fitTo(window.x, window.y));
        return toWindow.transform(world);
    }
};

} // namespace

TEST_F(EditorCameraDrag, TheGroundStaysUnderThePointerInAWindowOfAnySize) {
    editors::SceneEditor& editor = openEditor();
    drive::key("C");
    for (int step = 0; step < 5; ++step)
        drive::key("=");
    // Five steps of 0.1 up from 1. At a zoom other than 1, a drag that forgot to divide by it
    // would miss.
    ASSERT_EQ(editor.camera().zoom, 1.5);
    // One window wider than the stage's 3 to 2, one much taller, and one of the same shape at
    // twice the size.
    for (const Point window : {Point{1296, 604}, Point{640, 900}, Point{1728, 1152}}) {
        drive::resize(static_cast<int>(window.x), static_cast<int>(window.y));
        drive::waitFrames();
        // For the window of 640 by 900 the pointer goes from (320, 450) to (240, 540).
        const Point pressed = window * 0.5;
        const Point released = pressed + Point{-window.x / 8, window.y / 10};
        const Point from = onStage(pressed, window);
        const Point to = onStage(released, window);
        const Point ground = editor.view->screenToView(from);
        const Point before = editor.viewCentre();
        drive::drag(from, to);
        // Guards the checks below, which would mean little if the camera had not moved.
        EXPECT_NE(editor.viewCentre(), before);
        const Point under = editor.view->screenToView(to);
        EXPECT_NEAR(under.x, ground.x, 1e-9) << window.x << " by " << window.y;
        EXPECT_NEAR(under.y, ground.y, 1e-9) << window.x << " by " << window.y;
        // And the picture beneath the stage moves with it.
        const Point drawn = drawnAt(ground, editor, window);
        // Measured in window pixels, unlike the stage points above, so it covers the drawing and
        // not just the conversion of input.
        EXPECT_NEAR(drawn.x, released.x, 1e-6) << window.x << " by " << window.y;
        EXPECT_NEAR(drawn.y, released.y, 1e-6) << window.x << " by " << window.y;
    }
}

TEST_F(EditorCameraDrag, TheOverlayStaysUnderThePointerAtAnyContentScale) {
    editors::SceneEditor& editor = openEditor();
    auto& view = dynamic_cast<engine::GpuView&>(*editor.view);
    drive::key("=");
    struct Case {
        double contentScale;
        const char* toolKey;
        bool space;
    };
    // Space pans from any tool; the camera tool pans without it.
    for (const Case& pan : {Case{2, "C", false}, Case{0.5, "V", true}, Case{1, "C", false}, Case{2, "V", true}}) {
        drive::key(pan.toolKey);
        view.contentScale = pan.contentScale;
        // Each case starts from the same camera, whatever the last drag did to it.
        editor.camera().setTo(0, -300);
        // The layers take up the new scale and camera only when a frame runs.
        drive::waitFrames();
        // The overlay must be the sprite layer's transform times the content scale, in its offset
        // as well as its size. Otherwise the two would drift apart when panned.
        EXPECT_DOUBLE_EQ(view.displayListLayer->scaleX(), view.gpuLayer->scaleX() * pan.contentScale);
        EXPECT_DOUBLE_EQ(view.displayListLayer->x(), view.gpuLayer->x() * pan.contentScale);
        EXPECT_DOUBLE_EQ(view.displayListLayer->y(), view.gpuLayer->y() * pan.contentScale);
        const Point from{430, 300};
        const Point to = from + Point{-90, 45};
        const Point ground = view.screenToView(from);
        // Held for the whole drag and let go after it, so the next case does not begin with Space
        // down.
        if (pan.space)
            drive::keyDown("Space");
        drive::drag(from, to);
        if (pan.space)
            drive::keyUp("Space");
        const Point under = view.screenToView(to);
        EXPECT_NEAR(under.x, ground.x, 1e-9) << "content scale " << pan.contentScale << ", tool " << pan.toolKey;
        EXPECT_NEAR(under.y, ground.y, 1e-9) << "content scale " << pan.contentScale << ", tool " << pan.toolKey;
    }
}

} // namespace ks::test
