/*
 * Turns released keys into completion, recall and entry of console lines. Whatever replaces the
 * text goes through show, while an entered line leaves through onEnter. Recall only knows lines
 * that were passed to remember, which this class does not call itself.
 */
#include "debug/console/CommandInput.h"

#include "platform/display/Key.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace ks::debug {

void CommandInput::setUp() {
    TextField::setUp();
    setName("input_txt");
    setEditable(true);
    // That key opens and closes the console.
    setRestrict("^`");
}

void CommandInput::handleKey(int keyCode) {
    if (keyCode == Key::TAB || keyCode == Key::ENTER) {
        // A completion takes precedence over running, so Enter on a partial name only fills it in
        // and a second Enter runs it.
        if (const auto name = complete(text()))
            show(*name);
        else if (keyCode == Key::ENTER)
            enter();
    } else if (keyCode == Key::UP && !entered.empty()) {
        show(entered[recalled]);
        // Stops at the oldest line; the check for an empty history keeps size() - 1 from wrapping
        // around.
        recalled = std::min(recalled + 1, entered.size() - 1);
    } else if (keyCode == Key::DOWN && !entered.empty()) {
        show(recalled == 0 ? "" : entered[--recalled]);
    }
}

void CommandInput::remember(const std::string& line) {
    entered.push_front(line);
    recalled = 0;
}

void CommandInput::takeFocus() {
    if (stage())
        stage()->setFocus(this);
}

void CommandInput::show(const std::string& line) {
    setText(line);
    setSelection(length(), length());
    dispatchEvent(Event(Event::CHANGE));
}

void CommandInput::enter() {
    // Copied first, because the next step clears the field.
    const std::string line = text();
    show("");
    onEnter(line);
    takeFocus();
}

} // namespace ks::debug
