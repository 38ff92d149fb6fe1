/*
 * Feeds mouse, touch and key input to the stage and checks which object hears which event. The
 * fixture lays a 50 by 50 button in the corner of a 200 by 200 panel, and record writes each event
 * with its target's name into a shared log. A test then compares the log, so both the targets and
 * the order of events count.
 */
#include "platform/display/StageInput.h"
#include "platform/core/Runtime.h"
#include "platform/display/Boxes.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

struct Input : testing::Test {
    template <class E>
    void record(EventDispatcher& object, EventType<E> type) {
        // The name logged is that of the event's target, not of the object listened to. The stage
        // has an empty name, so "click: " means that the stage itself was hit.
        object.addEventListener(type, unowned([this](E& event) {
                                    log += event.type() + ":" + event.template targetAs<DisplayObject>()->name() + " ";
                                }));
    }

    std::string clickAt(Point point) {
        input.mouseDown(point);
        input.mouseUp(point);
        // Hands out the log and empties it, so each click is judged alone.
        return std::exchange(log, {});
    }

    Runtime runtime;
    Stage& stage = Stage::current();
    StageInput& input = StageInput::current();
    std::shared_ptr<Sprite> panel = addBox(stage, "panel", {0, 0, 200, 200});
    std::shared_ptr<Sprite> button = addBox(*panel, "button", {0, 0, 50, 50});
    std::string log;
};

TEST_F(Input, TheMouseFlagsAndTheHitAreaChooseTheTarget) {
    record(stage, MouseEvent::CLICK);
    EXPECT_EQ(clickAt({10, 10}), "click:button ");
    EXPECT_EQ(clickAt({500, 10}), "click: ");

    // This turns off only the panel itself: the button in it still takes clicks, while a click on
    // the bare panel falls through to the stage.
    panel->setMouseEnabled(false);
    EXPECT_EQ(clickAt({10, 10}), "click:button ");
    EXPECT_EQ(clickAt({100, 100}), "click: ");

    panel->setMouseEnabled(true);
    // Now a hit on the button counts as a hit on the panel.
    panel->setMouseChildren(false);
    EXPECT_EQ(clickAt({10, 10}), "click:panel ");

    button->setVisible(false);
    // The hit area replaces the panel's own shape, and it works although the button is hidden. At
    // (100, 100) the panel is still drawn but no longer hit.
    panel->setHitArea(button);
    EXPECT_EQ(clickAt({10, 10}), "click:panel ");
    EXPECT_EQ(clickAt({100, 100}), "click: ");
}

TEST_F(Input, AClickNeedsPressAndReleaseOnOneObject) {
    record(stage, MouseEvent::MOUSE_UP);
    record(stage, MouseEvent::CLICK);
    input.mouseDown({10, 10});
    // The press was on the button and the release is on the panel, so neither gets a click.
    input.mouseUp({100, 100});
    EXPECT_EQ(log, "mouseUp:panel ");
}

TEST_F(Input, RollEventsFollowThePointerAFingerAndMovingObjects) {
    for (const auto& object : {panel, button}) {
        record(*object, MouseEvent::ROLL_OVER);
        record(*object, MouseEvent::ROLL_OUT);
    }
    button->setButtonMode(true);

    input.mouseMove({10, 10});
    EXPECT_EQ(input.cursor(), SystemCursor::Hand);
    button->setX(100);
    // The pointer has not moved; the button slid away from under it. The frame notices this, sends
    // the rollOut and resets the cursor.
    runtime.advanceFrames();
    EXPECT_EQ(input.cursor(), SystemCursor::Arrow);
    // A lifted finger is over nothing any more, so the panel is rolled out although the point lies
    // inside it.
    input.touchEnd({10, 10});

    EXPECT_EQ(log, "rollOver:panel rollOver:button rollOut:button rollOut:panel ");
}

TEST_F(Input, AScreenMayDestroyItselfInsideItsOwnClick) {
    const std::weak_ptr<Sprite> watcher = button;
    button->addEventListener(MouseEvent::CLICK, {panel, [this] {
                                                     // The fixture's own pointers are dropped here, so
                                                     // only the platform can keep the two sprites alive
                                                     // for the rest of the event.
                                                     button.reset();
                                                     destroyAndReset(panel);
                                                 }});
    record(stage, MouseEvent::CLICK);

    EXPECT_EQ(clickAt({10, 10}), "click:button ") << "the event still bubbles along the route it started on";
    runtime.advanceFrames();
    EXPECT_TRUE(watcher.expired());
}

TEST_F(Input, KeysGoToTheFocusWhichIsLostToAPressElsewhereAndOnRemoval) {
    record(stage, KeyboardEvent::KEY_DOWN);
    record(stage, FocusEvent::FOCUS_OUT);
    stage.setFocus(panel);
    // The press lands on the button, a child of the focused panel, and so does not take the focus
    // away.
    EXPECT_EQ(clickAt({10, 10}), "");
    input.keyDown('A');
    EXPECT_EQ(clickAt({500, 10}), "keyDown:panel focusOut:panel ");

    stage.setFocus(button);
    // Destroying the panel takes the button off the stage and its focus with it; the next key goes
    // to the stage.
    panel->destroy();
    input.keyDown('A');
    EXPECT_EQ(log, "focusOut:button keyDown: ");
}

TEST_F(Input, ADraggedSpriteKeepsItsGripWithinItsLimits) {
    input.mouseDown({10, 10});
    // The sprite was gripped at (10, 10), so the pointer at (40, 90) asks for (30, 80). The limits
    // have no height, which holds y at 0; later x = 390 is held at 100.
    button->startDrag(false, Rectangle{0, 0, 100, 0});
    input.mouseMove({40, 90});
    EXPECT_EQ(button->position(), (Point{30, 0}));
    input.mouseMove({400, 90});
    button->stopDrag();
    input.mouseMove({0, 0});
    EXPECT_EQ(button->x(), 100);
}

TEST_F(Input, OnlyWebAndMailAddressesAreOpened) {
    // Only the last one is opened, so the scheme may be in capitals. The http text with a line
    // break in it is refused.
    for (const char* address : {"", "file:///etc/passwd", "--help", "http://a\nb", "HTTPS://example.org/"})
        Host::current().openUrl(address);
    EXPECT_EQ(Host::current().openedUrls(), std::vector<std::string>{"HTTPS://example.org/"});
}

} // namespace
} // namespace ks::test
