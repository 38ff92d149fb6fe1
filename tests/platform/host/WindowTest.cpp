/*
 * Runs the real window host without a display and checks what it makes of SDL events, window
 * sizes, keys and a lost graphics context. Each test opens a window after its runtime exists, then
 * pushes raw SDL events and lets the host handle them at once. Positions in those events are
 * window pixels, which the host turns into stage units.
 */
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Boxes.h"
#include "platform/display/Stage.h"
#include "platform/host/Desktop.h"
#include "platform/host/Host.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace ks::test {
namespace {

/// The real host on SDL's driver without a display, fed through SDL's own event queue.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it must be set before the window
        // is opened.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        openWindow("Test");
    }

    static void send(SDL_Event event) {
        // SDL copies the event into its queue, and the pump handles it before send returns, so a
        // test can check the outcome on its next line.
        SDL_PushEvent(&event);
        Host::current().pumpEvents(0);
    }

    Runtime runtime;
    Stage& stage = Stage::current();
};

TEST_F(RealWindow, ClicksArriveInStageUnits) {
    Point clicked;
    stage.addEventListener(MouseEvent::CLICK, unowned([&](MouseEvent& event) { clicked = event.stagePoint(); }));
    // The picture is scaled by 2 and centred, which leaves a bar of 100 pixels on each side. The
    // click at (120, 60) is then ((120 - 100) / 2, 60 / 2) = (10, 30) on the stage.
    Host::current().resize({2 * Stage::WIDTH + 200, 2 * Stage::HEIGHT});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 120, .y = 60}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = 120, .y = 60}});
    EXPECT_EQ(clicked, (Point{10, 30}));

    send({.type = SDL_QUIT});
    EXPECT_TRUE(Host::current().isQuitting());
}

TEST_F(RealWindow, NamesItsDriverWhichAHostWithoutAWindowHasNot) {
    EXPECT_NE(Host::current().driverInfo().find("OpenGL ES 3"), std::string::npos) << Host::current().driverInfo();
    EXPECT_EQ(Host().driverInfo(), "");
}

TEST_F(RealWindow, TheBarsBesideThePictureTakeNoPressButADragGoesOnOverThem) {
    Host::current().resize({Stage::WIDTH + 200, Stage::HEIGHT});
    // The box reaches from -100 to 100 on the stage, so it also lies beneath the left bar. A press
    // on the bar would hit it if the bar did not refuse presses.
    const auto halfHidden = addBox(stage, "halfHidden", {-100, 0, 200, 100});
    std::string log;
    for (const auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
        halfHidden->addEventListener(type, unowned([&](MouseEvent& event) { log += event.type() + " "; }));
    const auto moveTo = [](int x) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 50}}); };
    const auto drag = [&](int from, int to) {
        moveTo(from);
        send({.button = {
                  .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = from, .y = 50}});
        moveTo(to);
        send({.button = {
                  .type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = to, .y = 50}});
        return std::exchange(log, {});
    };
    // The scale is 1 and the bars are 100 wide, so window x 50 is on the left bar and 150 is stage
    // x 50.
    constexpr int BAR = 50, PICTURE = 150;

    // A press begun on the picture stays in force over the bar: the release is still heard there,
    // and the rollOut waits until after it.
    EXPECT_EQ(drag(PICTURE, BAR), "rollOver mouseDown mouseUp rollOut ");
    EXPECT_EQ(drag(BAR, BAR), "");
    // A press begun on the bar is dropped together with its release, even when that comes over the
    // picture; only the movement is noticed.
    EXPECT_EQ(drag(BAR, PICTURE), "rollOver ");
    moveTo(BAR);
    EXPECT_EQ(log, "rollOut ");
}

TEST_F(RealWindow, KeysGetTheGamesCodesOnAnyLayout) {
    constexpr SDL_Keycode CYRILLIC_TSE = 0x446;
    // A Latin letter follows the layout, so the key in the Q position that types an a gives 'A'. A
    // Cyrillic letter has no such code, and the key's position decides instead.
    const struct {
        SDL_Keysym key;
        int code;
    } cases[] = {{{SDL_SCANCODE_Q, SDLK_a}, 'A'},           {{SDL_SCANCODE_W, CYRILLIC_TSE}, 'W'},
                 {{SDL_SCANCODE_EQUALS, SDLK_EQUALS}, 187}, {{SDL_SCANCODE_KP_7, SDLK_KP_7}, 103},
                 {{SDL_SCANCODE_F12, SDLK_F12}, 123},       {{SDL_SCANCODE_AC_BACK, SDLK_AC_BACK}, Key::BACK}};
    int heard = 0;
    stage.addEventListener(KeyboardEvent::KEY_DOWN, unowned([&](KeyboardEvent& event) { heard = event.keyCode; }));
    for (const auto& [key, code] : cases) {
        send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = key}});
        EXPECT_EQ(heard, code);
    }
}

TEST_F(RealWindow, DrawsOnAfterLosingItsContext) {
    stage.setColor(0x123456);
    Host::current().present();
    // SDL sends this event when the graphics device was reset and its textures are gone. The
    // screenshot after it must still show the stage's colour.
    send({.type = SDL_RENDER_DEVICE_RESET});
    EXPECT_EQ(Host::current().screenshot()->getPixel(5, 5), 0x123456u);
}

TEST(NoWindow, ADisplayWithoutOpenGlIsAnError) {
    Runtime runtime;
    // This driver offers no OpenGL. The test stays out of the fixture because SetUp would already
    // have opened a window with the other driver.
    setenv("SDL_VIDEODRIVER", "dummy", true);
    EXPECT_THROW(openWindow("Test"), Error);
}

} // namespace
} // namespace ks::test
