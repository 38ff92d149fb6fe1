/*
 * Translates an SDL key into a key code and a character, keeping no state. For the code, the named
 * keys are tried first, then runs of neighbouring symbols, and last the key's place on the
 * keyboard. The character needs no table: it comes from the symbol, Shift and Caps Lock alone.
 */
#include "platform/host/sdl/SdlKeys.h"

#include "platform/display/Key.h"

#include <span>

namespace ks::inline platform {
namespace {

// Several symbols may share a code, as the left and right Shift do. The keypad's 0 stands here
// because SDL numbers it after the 9, outside the run from 1 to 9.
constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_TAB, Key::TAB},
    {SDLK_RETURN, Key::ENTER},
    {SDLK_KP_ENTER, Key::ENTER},
    {SDLK_LSHIFT, Key::SHIFT},
    {SDLK_RSHIFT, Key::SHIFT},
    {SDLK_LCTRL, Key::CONTROL},
    {SDLK_RCTRL, Key::CONTROL},
    {SDLK_LALT, Key::ALT},
    {SDLK_RALT, Key::ALT},
    {SDLK_PAUSE, Key::PAUSE},
    {SDLK_CAPSLOCK, Key::CAPS_LOCK},
    {SDLK_ESCAPE, Key::ESCAPE},
    {SDLK_SPACE, Key::SPACE},
    {SDLK_PAGEUP, Key::PAGE_UP},
    {SDLK_PAGEDOWN, Key::PAGE_DOWN},
    {SDLK_END, Key::END},
    {SDLK_HOME, Key::HOME},
    {SDLK_LEFT, Key::LEFT},
    {SDLK_UP, Key::UP},
    {SDLK_RIGHT, Key::RIGHT},
    {SDLK_DOWN, Key::DOWN},
    {SDLK_INSERT, Key::INSERT},
    {SDLK_DELETE, Key::DELETE},
    {SDLK_KP_0, Key::NUMPAD_0},
    {SDLK_KP_MULTIPLY, Key::NUMPAD_MULTIPLY},
    {SDLK_KP_PLUS, Key::NUMPAD_ADD},
    {SDLK_KP_MINUS, Key::NUMPAD_SUBTRACT},
    {SDLK_KP_PERIOD, Key::NUMPAD_DECIMAL},
    {SDLK_KP_DIVIDE, Key::NUMPAD_DIVIDE},
    {SDLK_NUMLOCKCLEAR, Key::NUM_LOCK},
    {SDLK_SCROLLLOCK, Key::SCROLL_LOCK},
    {SDLK_SEMICOLON, Key::SEMICOLON},
    {SDLK_EQUALS, Key::EQUAL},
    {SDLK_PLUS, Key::EQUAL},
    {SDLK_COMMA, Key::COMMA},
    {SDLK_MINUS, Key::MINUS},
    {SDLK_PERIOD, Key::PERIOD},
    {SDLK_SLASH, Key::SLASH},
    {SDLK_BACKQUOTE, Key::GRAVE},
    {SDLK_LEFTBRACKET, Key::LEFT_BRACKET},
    {SDLK_BACKSLASH, Key::BACKSLASH},
    {SDLK_RIGHTBRACKET, Key::RIGHT_BRACKET},
    {SDLK_QUOTE, Key::QUOTE},
    {SDLK_AC_BACK, Key::BACK},
};

// Keys from `first` to `last`, both included, whose codes rise in step with them. The keys are
// symbols in one table and scancodes in the other, so a run fits only the lookup it was written
// for.
struct KeyRun {
    int first;
    int last;
    int firstCode;
};

// F13 to F15 need a run of their own, since SDL does not number them right after F12.
constexpr KeyRun KEY_RUNS[] = {{SDLK_a, SDLK_z, 'A'},
                               {SDLK_0, SDLK_9, '0'},
                               {SDLK_KP_1, SDLK_KP_9, Key::NUMPAD_0 + 1},
                               {SDLK_F1, SDLK_F12, Key::F1},
                               {SDLK_F13, SDLK_F15, Key::F1 + 12}};

/// For layouts whose keys bear other signs: a key then counts as the one in its place on an English keyboard.
constexpr KeyRun PLACE_RUNS[] = {{SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},
                                 {SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
                                 {SDL_SCANCODE_0, SDL_SCANCODE_0, '0'},
                                 {SDL_SCANCODE_GRAVE, SDL_SCANCODE_GRAVE, Key::GRAVE}};

// For `SDLK_c`, two after `SDLK_a`, this gives 'A' + 2, which is 'C'. The first run that holds the
// key wins.
int codeIn(std::span<const KeyRun> runs, int key) {
    for (const KeyRun& run : runs)
        if (key >= run.first && key <= run.last)
            return run.firstCode + key - run.first;
    return 0;
}

} // namespace

int keyCodeOf(const SDL_Keysym& key) {
    for (const auto& [symbol, code] : NAMED_KEYS)
        if (symbol == key.sym)
            return code;
    const int code = codeIn(KEY_RUNS, key.sym);
    // The place comes last, so a known symbol wins: the A of a French keyboard gives 'A', though
    // it lies where an English one has Q.
    return code != 0 ? code : codeIn(PLACE_RUNS, key.scancode);
}

int charCodeOf(const SDL_Keysym& key) {
    constexpr int LAST_ASCII = 127;
    // Shift and Caps Lock together cancel out.
    const bool capital = ((key.mod & KMOD_SHIFT) != 0) != ((key.mod & KMOD_CAPS) != 0);
    // Only letters change case, so Shift with 1 still gives '1'. Symbols above 127, such as those
    // of the arrow keys, give 0.
    return key.sym > LAST_ASCII ? 0 : capital ? SDL_toupper(key.sym) : key.sym;
}

} // namespace ks::inline platform
