#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/text/RichText.h"
#include "platform/text/TextFormat.h"

#include <memory>
#include <optional>

namespace ks::inline platform {

class TextEditor;
class TextLayout;

/// Text in a box, 100 by 100 at first. Setting the width or height resizes the box and leaves the scale alone.
/// Lines are broken and measured only when something asks.
///
/// An editable field sends `TextEvent::TEXT_INPUT` before the user's text goes in and `Event::CHANGE` after each
/// edit; any field sends `Event::SCROLL` when it scrolls up or down.
class TextField : public InteractiveObject {
public:
    /// Between the box and the text, on every side.
    static constexpr double GUTTER = 2;

    /// The box shrinks or grows to the text, keeping this side still. With word wrap only its height does.
    enum class AutoSize { None, Left, Center, Right };

    explicit TextField(TextFormat format = {});
    ~TextField() override;

    /// Without markup; lines end in '\n'.
    const std::string& text() const { return content.text; }
    void setText(std::string_view text);
    void appendText(std::string_view text);
    /// See `RichText::fromHtml`.
    void setHtmlText(std::string_view html);
    void setRichText(RichText text);
    /// In characters.
    int length() const;

    const TextFormat& format() const { return style; }
    void setFormat(const TextFormat& format);
    Rgb textColor() const { return style.color; }
    void setTextColor(Rgb color);

    void setSize(double width, double height);
    void setWidth(double width) override { setSize(width, size.y); }
    void setHeight(double height) override { setSize(size.x, height); }
    void setAutoSize(AutoSize autoSize);
    bool wordWrap() const { return wraps; }
    void setWordWrap(bool wrap);
    /// Makes the letters smaller until the whole text is inside the box.
    void setShrinkToFit(bool shrink);
    void setCenteredVertically(bool centered) { centred = centered; }
    void setBackground(std::optional<Rgb> color) { backgroundColor = color; }
    void setBorder(std::optional<Rgb> color) { borderColor = color; }

    /// The width of the widest line, and the height of all of them, without the gutter.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    /// The first line in view, counting from 1.
    int scrollV() const;
    int maxScrollV() const;
    void setScrollV(int line);

    /// A field is neither at first; one that is editable can always be selected in.
    bool editable() const { return isEditable; }
    void setEditable(bool editable);
    void setSelectable(bool selectable);
    /// Whether the user can put line breaks in.
    bool multiline() const { return takesLineBreaks; }
    void setMultiline(bool multiline) { takesLineBreaks = multiline; }
    /// These two bind only the user. 0 is no limit; for the pattern see `allowedBy`.
    int maxChars() const { return longest; }
    void setMaxChars(int count) { longest = count; }
    const std::optional<std::string>& restrict() const { return allowedPattern; }
    void setRestrict(std::optional<std::string> pattern) { allowedPattern = std::move(pattern); }

    /// Indices count characters; the caret goes to `end`.
    void setSelection(int begin, int end);
    void selectAll() { setSelection(0, length()); }
    int caretIndex() const;
    std::string selectedText() const;

    const TextLayout& layout() const;
    /// Where the layout's corner is, scrolling included.
    Point textOrigin() const;
    /// Scrolls just enough to show a box of the layout.
    void reveal(const Rectangle& part);

    void paint(Painter& painter) const override;
    std::optional<Rectangle> contentBounds() const override { return box(); }
    std::optional<SystemCursor> cursor() const override;
    bool takesFocus() const override { return isEditable || isSelectable; }
    bool takesText() const override { return isEditable; }
    void acceptText(std::string_view text) override;

private:
    Rectangle box() const;
    Point room() const;
    std::shared_ptr<const TextLayout> shrunkLayout() const;
    TextEditor& editor();
    void paintFrame(Painter& painter) const;

    template <typename T>
    void change(T& property, T value) {
        if (property != value) {
            property = std::move(value);
            lines = nullptr;
        }
    }

    RichText content;
    TextFormat style;
    Point size{100, 100};
    AutoSize sizing = AutoSize::None;
    std::optional<Rgb> backgroundColor;
    std::optional<Rgb> borderColor;
    std::optional<std::string> allowedPattern;
    int longest = 0;
    int firstLine = 1;
    double scrolledLeft = 0;
    bool wraps = false;
    bool shrinks = false;
    bool centred = false;
    bool isEditable = false;
    bool isSelectable = false;
    bool takesLineBreaks = false;

    mutable std::shared_ptr<const TextLayout> lines;
    /// Made when the field first becomes editable or selectable.
    std::shared_ptr<TextEditor> editing;
};

} // namespace ks::inline platform
