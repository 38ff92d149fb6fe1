/*
 * Runs a real window through SDL: sets up video, window, GL context and renderer in that order,
 * then serves the frame loop. pumpEvents sleeps, hands window events to StageInput and the other
 * input to SdlInput, and updates the cursor; present draws and swaps. The GL context can be
 * rebuilt alone while the window stays.
 */
#include "platform/host/sdl/SdlHost.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"

#include <epoxy/gl.h>

namespace ks::inline platform {
namespace {

// In window units, as SDL takes a minimum size.
constexpr WindowSize SMALLEST_WINDOW{Stage::WIDTH / 3, Stage::HEIGHT / 3};

[[noreturn]] void failWithoutGl() {
    throw Error(std::string("Cannot open a window that draws with OpenGL ES 3: ") + SDL_GetError());
}

/// SDL falls back on drivers that show nothing. They only count when they were asked for by name.
bool hasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

} // namespace

SdlHost::Video::Video() {
    // With both directions off, SDL makes no mouse events out of touches and no touches out of the
    // mouse, so one press does not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Android's back button then arrives as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __LINUX__
    // Without this folder there is no Wayland, and its library would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
    // The order matters: only after a successful SDL_Init is there a driver name to look at.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasRealDisplay()) {
        // A constructor that throws gets no destructor call, so SDL has to be shut down here.
        SDL_Quit();
        throw Error("Cannot open a window: there is no display.");
    }
}

SdlHost::Video::~Video() {
    SDL_Quit();
}

SdlHost::SdlHost(const std::string& title) {
    // SDL reads these attributes when it creates the window and the context, so they must all be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // With high DPI allowed, the drawable can have more pixels than the window has units, hence
    // clientSize and pixelSize.
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Stage::WIDTH,
                                  Stage::HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        failWithoutGl();
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    createContext();
}

/// Also after the context was lost: everything on the GPU is a copy, and a new renderer uploads it again.
void SdlHost::createContext() {
    // The old renderer goes while its context still exists, and the old context goes before the
    // new one is made. The order of these lines must stay.
    renderer = nullptr;
    context = nullptr;
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        failWithoutGl();
    // A late picture is shown at once where the driver allows it, rather than holding the game up for a refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    renderer = std::make_unique<StageRenderer>();
}

WindowSize SdlHost::clientSize() const {
    WindowSize client;
    SDL_GetWindowSize(window.get(), &client.width, &client.height);
    return client;
}

WindowSize SdlHost::pixelSize() const {
    WindowSize pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.width, &pixels.height);
    return pixels;
}

void SdlHost::resize(WindowSize client) {
    // StageInput is not told here. It hears of the new size through SDL_WINDOWEVENT_SIZE_CHANGED,
    // once the events are pumped.
    SDL_SetWindowSize(window.get(), client.width, client.height);
}

bool SdlHost::isMaximized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MAXIMIZED) != 0;
}

void SdlHost::maximize() {
    SDL_MaximizeWindow(window.get());
}

void SdlHost::restore() {
    SDL_RestoreWindow(window.get());
}

void SdlHost::setFullScreen(bool on) {
    // The desktop kind of full screen keeps the monitor's resolution and stretches the window over
    // it, with no change of video mode.
    SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::string SdlHost::clipboard() const {
    const SdlText text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlHost::setClipboard(std::string_view text) {
    // A string_view need not end in a null character, which SDL relies on, so the text is copied
    // into a string.
    SDL_SetClipboardText(std::string(text).c_str());
}

bool SdlHost::launchBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

void SdlHost::pumpEvents(Millis patience) {
    SDL_Event event;
    // Only the first call waits; the rest drain the queue without sleeping. Rounding up turns a
    // wait of 0.3 ms into 1, where rounding down to 0 would keep the frame loop spinning until the
    // time came.
    for (bool waiting = SDL_WaitEventTimeout(&event, toInt32(std::ceil(patience))); waiting;
         waiting = SDL_PollEvent(&event))
        handle(event);
    // Focus and cursor are brought up to date once, after the whole batch, and also when the wait
    // ended without an event.
    SdlInput::followFocus();
    cursors.update();
}

void SdlHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return quit();
    case SDL_WINDOWEVENT: return onWindowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return StageInput::current().setActive(false);
    case SDL_APP_DIDENTERFOREGROUND: return StageInput::current().setActive(true);
    case SDL_RENDER_DEVICE_RESET: return createContext();
    default: return input.handle(event, clientSize());
    }
}

void SdlHost::onWindowEvent(const SDL_WindowEvent& event) {
    StageInput& stageInput = StageInput::current();
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return stageInput.windowResized();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return stageInput.setActive(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return stageInput.setActive(false);
    case SDL_WINDOWEVENT_LEAVE:
        // A drag goes on outside the window.
        if (!stageInput.isButtonDown())
            stageInput.mouseLeave();
        return;
    default: return;
    }
}

void SdlHost::present() {
    const WindowSize pixels = pixelSize();
    // A minimized window or one without pixels has nothing to draw on, so neither the renderer nor
    // the swap runs.
    if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0 || pixels.width <= 0 || pixels.height <= 0)
        return;
    Runtime::current().guarded([&] { renderer->draw(pixels.width, pixels.height); });
    SDL_GL_SwapWindow(window.get());
}

std::shared_ptr<BitmapData> SdlHost::screenshot() {
    // Measured in window units, not pixels: a window of 800 by 600 on a display of double density
    // is drawn at 1600 by 1200 but captured at 800 by 600.
    return renderer->capture(clientSize().width, clientSize().height);
}

std::string SdlHost::driverInfo() const {
    std::string info;
    for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION})
        if (const auto* text = reinterpret_cast<const char*>(glGetString(name)))
            info += (info.empty() ? "" : ", ") + std::string(text);
    return info;
}

// Asks for the display the window is on now, so the result can change when the window is moved. At
// 50 Hz it is 20 ms. SDL reports a rate of 0 when it does not know, and then the base class's 60
// Hz applies.
Millis SdlHost::refreshPeriod() const {
    SDL_DisplayMode mode;
    const bool known =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0 && mode.refresh_rate > 0;
    return known ? MILLIS_PER_SECOND / mode.refresh_rate : Host::refreshPeriod();
}

} // namespace ks::inline platform
