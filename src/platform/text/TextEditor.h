#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/text/TextEditing.h"

#include <optional>

namespace ks::inline platform {

class KeyboardEvent;
class MouseEvent;
class Painter;
class TextField;

/// The caret and selection of a `TextField`, which owns it, and what the keys and the pointer do to them.
class TextEditor : public Object {
public:
    explicit TextEditor(TextField& field) : field(field) {}

    const TextSelection& selection() const { return selected; }
    void select(TextSelection selection);
    /// Puts as much of `text` as the field allows in place of the selection.
    void type(std::string_view text);
    /// Keeps the selection inside the new text.
    void textChanged();

    /// The selection or the blinking caret, while the field has the focus.
    void paintMarks(Painter& painter, Point origin, const Rectangle& window) const;

protected:
    void setUp() override;

private:
    void onKey(KeyboardEvent& event);
    void onShortcut(int keyCode);
    std::optional<std::size_t> destinationOf(const KeyboardEvent& event) const;
    void erase(const KeyboardEvent& event);
    void offer(const std::string& text);
    void replaceSelection(std::string_view text);
    std::string acceptable(std::string_view text) const;

    void onPress(MouseEvent& event);
    void setHeld(bool isHeld);
    void followPointer();
    void onWheel(MouseEvent& event);
    std::size_t positionUnderPointer() const;

    TextField& field;
    TextSelection selected;
    Millis lastMoved = 0;
    Millis lastPressed = 0;
    bool held = false;
};

} // namespace ks::inline platform
