/*
 * Holds a text with its style and its box, and works out how it breaks into lines, where the box
 * lies and which part is in view. Setters that bear on the line breaks go through `change`, which
 * drops `lines` if the value differs; `layout()` builds them again at the next question, so
 * measuring, scrolling and painting all start there. Plain, appended and HTML text pass through
 * `setRichText`, which also tells the editor. The editor, made on demand, holds the selection in
 * bytes, while the public indices count characters.
 */
#include "platform/text/TextField.h"

#include "platform/display/Painter.h"
#include "platform/text/LayoutCache.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace ks::inline platform {
namespace {

// Shrinking stops at the first size that is not above this, so the result can be a little smaller:
// from 12, eighteen steps end at about 3.94.
constexpr double SMALLEST_SHRUNK_SIZE = 4;
constexpr double SHRINK_STEP = 0.94;
/// Pango counts in 1024ths of a unit, so a measure may be that much over what was asked for.
constexpr double SLACK = 0.01;

// Looks at the byte before the start of each line after the first. "well-known" may break after
// its hyphen, but a line that starts after the second "l" of "yellow" counts as broken inside a
// word.
bool breaksInsideWord(const TextLayout& layout, const std::string& text) {
    return std::any_of(layout.lines().begin() + 1, layout.lines().end(), [&](const TextLayout::Line& line) {
        return std::string_view(" \n-/").find(text[line.begin - 1]) == std::string_view::npos;
    });
}

} // namespace

TextField::TextField(TextFormat format) : style(std::move(format)) {}
TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    setRichText(RichText::plain(text));
}

void TextField::appendText(std::string_view text) {
    setRichText({content.text + utf8::cleaned(text), content.spans});
}

void TextField::setHtmlText(std::string_view html) {
    setRichText(RichText::fromHtml(html));
}

void TextField::setRichText(RichText text) {
    if (text == content)
        return;
    change(content, std::move(text));
    // The vertical scroll stays, and `scrollV` cuts it down if the new text has fewer lines to
    // scroll.
    scrolledLeft = 0;
    if (editing)
        editing->textChanged();
}

int TextField::length() const {
    return static_cast<int>(utf8::length(content.text));
}

void TextField::setFormat(const TextFormat& format) {
    change(style, format);
}

void TextField::setTextColor(Rgb color) {
    change(style.color, color);
}

void TextField::setSize(double width, double height) {
    // A width or height that is not finite leaves both as they were. NaN differs even from itself,
    // so storing it would drop the layout at each later call.
    if (std::isfinite(width) && std::isfinite(height))
        change(size, Point{std::max(width, 0.0), std::max(height, 0.0)});
}

void TextField::setAutoSize(AutoSize autoSize) {
    change(sizing, autoSize);
}

void TextField::setWordWrap(bool wrap) {
    change(wraps, wrap);
}

void TextField::setShrinkToFit(bool shrink) {
    change(shrinks, shrink);
}

const TextLayout& TextField::layout() const {
    if (lines)
        return *lines;
    // Shrinking needs a box of fixed size. A fixed box without wrapping still passes its width,
    // for alignment; a box that follows its text has none to give.
    if (shrinks && sizing == AutoSize::None)
        lines = shrunkLayout();
    else if (wraps || sizing == AutoSize::None)
        lines = LayoutCache::shared(content, style, room().x, wraps);
    else
        lines = LayoutCache::shared(content, style, std::nullopt, false);
    return *lines;
}

std::shared_ptr<const TextLayout> TextField::shrunkLayout() const {
    RichText text = content;
    for (TextFormat format = style;; format.size *= SHRINK_STEP) {
        auto tried = LayoutCache::shared(text, format, room().x, wraps);
        // A single line may use the gutter above and below it.
        const double tallest = tried->lines().size() == 1 ? size.y : room().y;
        const bool fits = tried->width() <= room().x + SLACK && tried->height() <= tallest + SLACK &&
                          !breaksInsideWord(*tried, text.text);
        // Written as a negation so that a NaN size ends the loop too; an infinite one would stay
        // infinite however often it was multiplied.
        if (fits || !(format.size > SMALLEST_SHRUNK_SIZE && std::isfinite(format.size)))
            return tried;
        // Spans with a size of their own shrink by the same factor, which keeps the proportions.
        // They belong to a copy, so `content` keeps its sizes.
        for (TextSpan& span : text.spans)
            if (span.size)
                *span.size *= SHRINK_STEP;
    }
}

Point TextField::room() const {
    // Uses `size` because `box()` may ask for the layout, which is being made from this very room.
    // A width below 4 gives a negative room.
    return {size.x - 2 * GUTTER, size.y - 2 * GUTTER};
}

Rectangle TextField::box() const {
    if (sizing == AutoSize::None)
        return {0, 0, size.x, size.y};
    const double width = wraps ? size.x : textWidth() + 2 * GUTTER;
    // With a `size.x` of 100 and a text 56 wide, the box is 60 wide and starts at 0, 20 or 40 for
    // left, centre or right.
    const double share = sizing == AutoSize::Left ? 0 : sizing == AutoSize::Center ? 0.5 : 1;
    return {(size.x - width) * share, 0, width, textHeight() + 2 * GUTTER};
}

double TextField::textWidth() const {
    return layout().width();
}

double TextField::textHeight() const {
    return layout().height();
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines().size());
}

int TextField::scrollV() const {
    return firstLine == 1 ? 1 : std::min(firstLine, maxScrollV());
}

int TextField::maxScrollV() const {
    const auto& all = layout().lines();
    // Finds the first line from which the rest fits. Ten lines of 12 in a box 64 high leave 60
    // inside, so the limit is 59.99; the sixth line, at 60, is the first past it. The last line is
    // the answer if none before it is.
    const double highestTop = textHeight() - (box().height - 2 * GUTTER) - SLACK;
    const auto first =
        std::partition_point(all.begin(), all.end() - 1, [&](const auto& line) { return line.box.y < highestTop; });
    return static_cast<int>(first - all.begin()) + 1;
}

void TextField::setScrollV(int line) {
    const int before = scrollV();
    firstLine = std::clamp(line, 1, maxScrollV());
    if (firstLine != before)
        dispatchEvent(Event(Event::SCROLL));
}

Point TextField::textOrigin() const {
    const Rectangle frame = box();
    const bool scrolls = numLines() > 1 && textHeight() > frame.height;
    const double top = centred && !scrolls ? (frame.height - textHeight()) / 2 : GUTTER;
    return {frame.x + GUTTER - scrolledLeft, top - layout().lines()[scrollV() - 1].box.y};
}

void TextField::reveal(const Rectangle& part) {
    const Rectangle inside = box().inflated(-GUTTER, -GUTTER);
    // Scrolls just far enough to show the right edge, but not past the left one, which wins when
    // the part is wider than the box.
    scrolledLeft = std::min(std::max(scrolledLeft, part.right() - inside.width), part.x);
    scrolledLeft = std::clamp(scrolledLeft, 0.0, std::max(textWidth() - inside.width, 0.0));

    const auto& all = layout().lines();
    std::size_t first = scrollV() - 1;
    while (first > 0 && all[first].box.y > part.y)
        --first;
    // Stops at the part's own line even if the part is taller than the box. The part must lie
    // within the layout, because nothing else ends this loop.
    while (all[first].box.y < part.y && part.bottom() - all[first].box.y > inside.height + SLACK)
        ++first;
    setScrollV(static_cast<int>(first) + 1);
}

TextEditor& TextField::editor() {
    if (!editing)
        editing = make<TextEditor>(*this);
    return *editing;
}

void TextField::setEditable(bool editable) {
    isEditable = editable;
    if (editable)
        editor();
}

void TextField::setSelectable(bool selectable) {
    isSelectable = selectable;
    if (selectable)
        editor();
}

void TextField::setSelection(int begin, int end) {
    editor().select({utf8::positionOf(text(), std::max(begin, 0)), utf8::positionOf(text(), std::max(end, 0))});
}

int TextField::caretIndex() const {
    return editing ? static_cast<int>(utf8::length(std::string_view(text()).substr(0, editing->selection().caret))) : 0;
}

std::string TextField::selectedText() const {
    if (!editing)
        return {};
    const TextSelection& selection = editing->selection();
    return text().substr(selection.begin(), selection.end() - selection.begin());
}

std::optional<SystemCursor> TextField::cursor() const {
    return takesFocus() ? std::optional(SystemCursor::Text) : std::nullopt;
}

void TextField::acceptText(std::string_view text) {
    editor().type(text);
}

void TextField::paint(Painter& painter) const {
    paintFrame(painter);
    // An empty field with an editor goes on, since it may have a caret to show.
    if (text().empty() && !editing)
        return;
    const Point origin = textOrigin();
    Rectangle window = box().translated(-origin);
    // A lone line is never cut above or below, and a scrolled text shows nothing of the line above.
    if (numLines() == 1)
        window = window.inflated(0, textHeight());
    else if (scrollV() > 1)
        window = Rectangle::between(window.topLeft() + Point{0, GUTTER}, window.bottomRight());

    if (editing)
        editing->paintMarks(painter, origin, window);
    painter.drawText(layout(), origin, window);
}

void TextField::paintFrame(Painter& painter) const {
    if (backgroundColor)
        painter.fillRect(box(), {*backgroundColor});
    if (!borderColor)
        return;
    const auto [x, y, width, height] = box();
    for (const Rectangle& edge :
         {Rectangle{x, y, width, 1}, {x, y + height - 1, width, 1}, {x, y, 1, height}, {x + width - 1, y, 1, height}})
        painter.fillRect(edge, {*borderColor});
}

} // namespace ks::inline platform
