/*
 * Turns a person's actions into calls on the current runtime's StageInput. The simple pointer
 * actions pass on one event and let no time go by; the compound ones chain such events with frames
 * in between. Key actions parse a chord and send its modifiers and its key as separate events.
 * Modifiers that are held down live in one shared Keyboard, so they outlast the call that pressed
 * them.
 */
#include "harness/Driver.h"
#include "harness/Keys.h"
#include "platform/core/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/display/StageInput.h"
#include "platform/host/Host.h"

namespace ks::drive {
namespace {

// From x = 0 to x = 100, the pointer stops at 25, 50, 75 and 100.
constexpr int DRAG_STEPS = 4;

/// The modifier keys that are being held by themselves.
struct Keyboard {
    Modifiers held;

    void hold(int keyCode, bool down) {
        if (keyCode == Key::CONTROL)
            held.ctrlKey = down;
        if (keyCode == Key::SHIFT)
            held.shiftKey = down;
        if (keyCode == Key::ALT)
            held.altKey = down;
    }
};

StageInput& input() {
    return StageInput::current();
}

void sendKey(const Chord& chord, bool down) {
    Keyboard& keyboard = service<Keyboard>();
    // Updated before the event goes out, so pressing Shift already reports shift as down and
    // releasing it reports it as up. The event carries the held modifiers joined with the chord's
    // own; afterwards only the held ones stay set.
    keyboard.hold(chord.keyCode, down);
    const Modifiers held = keyboard.held;
    const Modifiers with = chord.modifiers;
    input().setModifiers({held.ctrlKey || with.ctrlKey, held.shiftKey || with.shiftKey, held.altKey || with.altKey});
    if (down)
        input().keyDown(chord.keyCode, chord.charCode);
    else
        input().keyUp(chord.keyCode, chord.charCode);
    input().setModifiers(held);
}

/// A real keyboard reports the modifiers of a chord as keys of their own.
void sendModifiers(const Modifiers& modifiers, bool down) {
    if (modifiers.ctrlKey)
        sendKey({Key::CONTROL}, down);
    if (modifiers.shiftKey)
        sendKey({Key::SHIFT}, down);
    if (modifiers.altKey)
        sendKey({Key::ALT}, down);
}

// Counts the first byte and the continuation bytes after it, which have the form 10xxxxxx: "ö" is
// C3 B6, so 2. The text must not be empty, since the answer is at least 1.
size_t firstCharacterLength(std::string_view utf8) {
    size_t length = 1;
    while (length < utf8.size() && (utf8[length] & 0xC0) == 0x80)
        ++length;
    return length;
}

} // namespace

void wait(Millis span) {
    Runtime::current().advance(span);
}

void waitFrames(int count) {
    Runtime::current().advanceFrames(count);
}

bool waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the clock, so it is asked at least once, even with a limit of
    // 0.
    for (const Millis end = now() + limit; !condition(); waitFrames())
        if (now() >= end)
            return false;
    return true;
}

void move(const Spot& spot) {
    input().mouseMove(spot.locate());
}

void press(const Spot& spot) {
    input().mouseDown(spot.locate());
}

void press() {
    press(input().position());
}

void release(const Spot& spot) {
    if (Runtime::current().device.hasCursor)
        input().mouseUp(spot.locate());
    else
        input().touchEnd(spot.locate());
}

void release() {
    release(input().position());
}

void wheel(int lines) {
    input().mouseWheel(lines);
}

void rightClick(const Spot& spot) {
    input().rightClick(spot.locate());
}

void click(const Spot& spot) {
    press(spot);
    waitFrames();
    // Lets go where the pointer is. Locating the spot again would throw if the press made the
    // object disappear.
    release();
    waitFrames();
}

void touch(const Spot& spot) {
    input().touchBegin(spot.locate());
    waitFrames();
    input().touchEnd(input().position());
    waitFrames();
}

void drag(const Spot& from, const Spot& to) {
    // Both ends are found before the press, so a target that is not showing throws while nothing
    // is held down yet.
    const Point start = from.locate();
    const Point end = to.locate();
    press(start);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        waitFrames();
        move(start + (end - start) * step / DRAG_STEPS);
    }
    waitFrames();
    release();
    waitFrames();
}

void key(std::string_view chord) {
    keyDown(chord);
    waitFrames();
    keyUp(chord);
    waitFrames();
}

void keyDown(std::string_view chord) {
    const Chord parsed = parseChord(chord);
    sendModifiers(parsed.modifiers, true);
    sendKey(parsed, true);
}

void keyUp(std::string_view chord) {
    const Chord parsed = parseChord(chord);
    sendKey(parsed, false);
    sendModifiers(parsed.modifiers, false);
}

void type(std::string_view text) {
    while (!text.empty()) {
        const std::string_view character = text.substr(0, firstCharacterLength(text));
        text.remove_prefix(character.size());
        // Only the first byte picks the key, while textInput delivers the character whole. A
        // capital sets the shift flag on its key events, but no Shift key is sent for it.
        const Chord chord = chordTyping(character.front());
        sendKey(chord, true);
        input().textInput(character);
        sendKey(chord, false);
    }
    waitFrames();
}

void paste(std::string_view text) {
    Host::current().setClipboard(text);
    key("Ctrl+V");
}

void resize(int width, int height) {
    Host::current().resize({width, height});
    waitFrames();
}

void switchAway(const std::function<void()>& stayAway) {
    StageInput::current().setActive(false);
    StageInput::current().mouseLeave();
    stayAway();
    StageInput::current().setActive(true);
}

void shot(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Host::current().screenshot()->writePng(file);
}

} // namespace ks::drive
