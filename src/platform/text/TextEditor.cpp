/*
 * Turns keys, the mouse and the clipboard into a selection and edits of one text field, and paints
 * the caret or the selection. Enter and pasted text pass through `offer`, where listeners may
 * refuse them, then `type`, which filters them, then `replaceSelection`, which changes the field.
 * Caret moves and presses end in `select`, which restarts the blink and scrolls to the caret.
 * Positions are byte offsets, which `textChanged` brings back in range for a new text.
 */
#include "platform/text/TextEditor.h"

#include "platform/core/Runtime.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/host/Host.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace ks::inline platform {
namespace {

constexpr Millis BLINK_PERIOD = 1000;
constexpr Millis DOUBLE_CLICK_TIME = 350;
constexpr double CARET_WIDTH = 1;
constexpr SolidPaint SELECTION_PAINT{0x4DA6FF, 0.4};

} // namespace

// The field holds this editor alone and is kept while it hears an event, so `field` is good in every listener.
void TextEditor::setUp() {
    field.addEventListener(KeyboardEvent::KEY_DOWN, {this, &TextEditor::onKey});
    field.addEventListener(MouseEvent::MOUSE_DOWN, {this, &TextEditor::onPress});
    field.addEventListener(MouseEvent::MOUSE_WHEEL, {this, &TextEditor::onWheel});
    field.addEventListener(MouseEvent::MOUSE_MOVE, {this, &TextEditor::followPointer});
    field.addEventListener(MouseEvent::MOUSE_UP, {this, [this] { setHeld(false); }});
}

void TextEditor::select(TextSelection selection) {
    selected = selection;
    lastMoved = now();
    field.reveal(field.layout().caretAt(selected.caret));
}

// A position beyond the new text becomes its end. Any other is stepped back from one byte further
// on, which lands on the position itself when a character starts there, and otherwise on the start
// of the character around it.
void TextEditor::textChanged() {
    const std::string& text = field.text();
    for (std::size_t* position : {&selected.anchor, &selected.caret})
        *position = *position < text.size() ? utf8::previous(text, *position + 1) : text.size();
}

std::string TextEditor::acceptable(std::string_view offered) const {
    const std::string text = utf8::cleaned(offered);
    // The selection is about to be replaced, so its characters count as free: with a limit of 10,
    // a length of 9 and 3 selected, there is room for 4. A limit of 0 means none.
    const int kept = field.length() - static_cast<int>(utf8::length(field.selectedText()));
    int room = field.maxChars() > 0 ? field.maxChars() - kept : std::numeric_limits<int>::max();
    std::string accepted;
    for (std::size_t at = 0; at < text.size() && room > 0; at = utf8::next(text, at)) {
        const char32_t character = utf8::characterAt(text, at);
        const bool printable = character >= ' ' || ((character == '\n' || character == '\t') && field.multiline());
        if (printable && (!field.restrict() || allowedBy(*field.restrict(), character))) {
            accepted += utf8::encoded(character);
            // Only accepted characters use up room; refused ones are dropped and reading goes on.
            --room;
        }
    }
    return accepted;
}

void TextEditor::type(std::string_view text) {
    // When nothing is acceptable the selection stays, rather than being replaced by nothing.
    if (const std::string accepted = acceptable(text); !accepted.empty())
        replaceSelection(accepted);
}

/// For text that comes from a key or the clipboard, which listeners may refuse just as typed text.
void TextEditor::offer(const std::string& text) {
    if (field.editable() && field.dispatchEvent(TextEvent(TextEvent::TEXT_INPUT, text, true, true)))
        type(text);
}

void TextEditor::replaceSelection(std::string_view text) {
    if (!field.editable() || (selected.empty() && text.empty()))
        return;
    // Worked out first, while the selection still refers to the old text.
    const std::size_t caret = selected.begin() + text.size();
    field.setText(std::string(field.text()).replace(selected.begin(), selected.end() - selected.begin(), text));
    select({caret, caret});
    // Sent last, so that listeners find the new text and caret in place.
    field.dispatchEvent(Event(Event::CHANGE));
}

void TextEditor::onKey(KeyboardEvent& event) {
    if (const auto destination = destinationOf(event))
        select({event.shiftKey ? selected.anchor : *destination, *destination});
    else if (event.keyCode == Key::BACKSPACE || event.keyCode == Key::DELETE)
        erase(event);
    else if (event.keyCode == Key::ENTER && field.multiline())
        offer("\n");
    else if (event.ctrlKey && !event.altKey)
        onShortcut(event.keyCode);
}

void TextEditor::onShortcut(int keyCode) {
    if (keyCode == 'A')
        field.selectAll();
    if ((keyCode == 'C' || keyCode == 'X') && !selected.empty())
        Host::current().setClipboard(field.selectedText());
    // In a field that is not editable this does nothing, so cutting there only copies.
    if (keyCode == 'X')
        replaceSelection("");
    if (keyCode == 'V')
        offer(Host::current().clipboard());
}

std::optional<std::size_t> TextEditor::destinationOf(const KeyboardEvent& event) const {
    const std::string& text = field.text();
    const TextLayout& layout = field.layout();
    const Rectangle caret = layout.caretAt(selected.caret);
    // Measuring from the caret's centre makes a step of one line's height and leading land within
    // the next line, not on its border. Each step starts from where the caret is now; no earlier
    // column is remembered.
    const auto shifted = [&](double dx, double dy) { return layout.positionAt(caret.centre() + Point{dx, dy}); };
    // Without Shift, Left and Right only drop a selection: with bytes 2 to 5 selected, Left goes
    // to 2 and Right to 5, even with Ctrl.
    const bool collapses = !selected.empty() && !event.shiftKey;
    switch (event.keyCode) {
    case Key::LEFT:
        return collapses ? selected.begin() : (event.ctrlKey ? previousWordEdge : utf8::previous)(text, selected.caret);
    case Key::RIGHT:
        return collapses ? selected.end() : (event.ctrlKey ? nextWordEdge : utf8::next)(text, selected.caret);
    case Key::UP: return shifted(0, -caret.height - field.format().leading);
    case Key::DOWN: return shifted(0, caret.height + field.format().leading);
    case Key::PAGE_UP: return shifted(0, -field.height());
    case Key::PAGE_DOWN: return shifted(0, field.height());
    case Key::HOME: return event.ctrlKey ? 0 : shifted(-caret.x, 0);
    // The extra caret height puts the point beyond the right end of every line.
    case Key::END: return event.ctrlKey ? text.size() : shifted(layout.width() + caret.height, 0);
    default: return std::nullopt;
    }
}

// With nothing selected, the anchor is moved over the neighbouring character, or word with Ctrl,
// and that stretch is then deleted like any selection. The check for `editable` keeps the key from
// merely selecting it in a field that refuses the change.
void TextEditor::erase(const KeyboardEvent& event) {
    if (selected.empty() && field.editable()) {
        const auto backwards = event.ctrlKey ? previousWordEdge : utf8::previous;
        const auto forwards = event.ctrlKey ? nextWordEdge : utf8::next;
        selected.anchor = (event.keyCode == Key::BACKSPACE ? backwards : forwards)(field.text(), selected.caret);
    }
    replaceSelection("");
}

std::size_t TextEditor::positionUnderPointer() const {
    return field.layout().positionAt(field.mouse() - field.textOrigin());
}

void TextEditor::onPress(MouseEvent& event) {
    if (!field.takesFocus())
        return;
    const std::size_t position = positionUnderPointer();
    const Millis sinceLastPress = now() - std::exchange(lastPressed, now());
    // Asks for an empty selection at the same position, so a third quick press on the selected
    // word places the caret again. This branch leaves `held` off, so small moves before the
    // release do not disturb the word.
    if (sinceLastPress < DOUBLE_CLICK_TIME && selected.empty() && position == selected.caret) {
        // Steps one character on before looking back, or a press at the start of a word would find
        // the word before it. In "ab cd" a press at 3 looks back from 4 and selects 3 to 5;
        // looking back from 3 would give "ab".
        const std::size_t begin = previousWordEdge(field.text(), utf8::next(field.text(), position));
        select({begin, nextWordEdge(field.text(), begin)});
        return;
    }
    select({event.shiftKey ? selected.anchor : position, position});
    setHeld(true);
}

/// Outside the field no moves are heard, so the pointer is also looked at every frame; that scrolls the text too.
void TextEditor::setHeld(bool isHeld) {
    held = isHeld;
    if (held)
        field.addEventListener(Event::ENTER_FRAME, {this, &TextEditor::followPointer});
    else
        field.removeEventListener(Event::ENTER_FRAME, {this, &TextEditor::followPointer});
}

void TextEditor::followPointer() {
    // A release outside the field may not be heard, so the button itself is asked, and the drag
    // ends at the next move or frame.
    if (!StageInput::current().isButtonDown())
        setHeld(false);
    else if (held)
        select({selected.anchor, positionUnderPointer()});
}

void TextEditor::onWheel(MouseEvent& event) {
    if (field.maxScrollV() > 1)
        field.setScrollV(field.scrollV() - event.delta);
}

void TextEditor::paintMarks(Painter& painter, Point origin, const Rectangle& window) const {
    if (!field.stage() || field.stage()->focus().get() != &field)
        return;
    const auto mark = [&](const Rectangle& box, const SolidPaint& paint) {
        // Boxes are clipped in the layout's own coordinates, and only then moved to where the text
        // is drawn.
        if (box.intersects(window))
            painter.fillRect(box.intersection(window).translated(origin), paint);
    };
    const TextLayout& layout = field.layout();
    const Rectangle from = layout.caretAt(selected.begin()), to = layout.caretAt(selected.end());
    if (selected.empty()) {
        // Shown for the first half of each period since the last move: at 1250 ms the remainder is
        // 250 and it shows, at 700 ms it does not.
        if (field.editable() && std::fmod(now() - lastMoved, BLINK_PERIOD) < BLINK_PERIOD / 2)
            mark({std::floor(from.x), from.y, CARET_WIDTH, from.height}, {field.textColor()});
        return;
    }
    const std::size_t first = layout.lineOf(selected.begin()), last = layout.lineOf(selected.end());
    // The first line is marked from the selection's start, the last up to its end, and those
    // between in full; on a single line both limits apply.
    for (std::size_t index = first; index <= last; ++index) {
        const Rectangle& line = layout.lines()[index].box;
        mark(Rectangle::between(index == first ? from.topLeft() : line.topLeft(),
                                index == last ? to.bottomRight() : line.bottomRight()),
             SELECTION_PAINT);
    }
}

} // namespace ks::inline platform
