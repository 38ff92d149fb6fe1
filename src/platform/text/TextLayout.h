#pragma once

#include "platform/core/Geometry.h"
#include "platform/text/RichText.h"
#include "platform/text/TextFormat.h"

#include <memory>
#include <optional>
#include <vector>

using PangoLayout = struct _PangoLayout;
using PangoLayoutLine = struct _PangoLayoutLine;
using cairo_t = struct _cairo;

namespace ks::inline platform {

/// A text broken into lines and measured, in units from its top left corner. It never changes; a field makes a new
/// one when it needs to, and holds it shared. Positions in the text count bytes.
class TextLayout : public std::enable_shared_from_this<TextLayout> {
public:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// The box of the line's letters, without leading.
        Rectangle box;
        double baseline = 0;
        PangoLayoutLine* glyphs = nullptr;
    };

    /// Lines are aligned within `room`, or without it within the widest of them. Only with `room` can they wrap.
    TextLayout(const RichText& text, const TextFormat& format, std::optional<double> room, bool wrap);

    /// That of the widest line.
    double width() const { return widest; }
    double height() const;
    /// Never empty.
    const std::vector<Line>& lines() const { return allLines; }

    std::size_t lineOf(std::size_t position) const;
    /// A box of no width.
    Rectangle caretAt(std::size_t position) const;
    /// The gap between letters that is nearest to `point`.
    std::size_t positionAt(Point point) const;

    /// Holds every mark that `draw` makes.
    Rectangle inkBounds() const;
    std::uint64_t fingerprint() const { return looks; }
    /// Draws what lies within `window`.
    void draw(cairo_t* cairo, const Rectangle& window) const;
    /// Of what `draw` draws, only the letters whose marks reach right of `from`: right of there, the same pixels.
    void drawRightOf(cairo_t* cairo, const Rectangle& window, double from) const;
    /// A place between letters at which a picture of `before` can be cut and this drawn on from there: the marks of
    /// the letters left of it, which this and `before` draw alike, end by `reach`, and the others start at `from` or
    /// later (infinite if there are none).
    struct Split {
        double reach;
        double from;
    };
    /// From the first letter that differs leftwards: a few, and none if either text has more than one line, as texts
    /// that change while they are shown have one.
    std::vector<Split> splitsFrom(const TextLayout& before) const;

private:
    struct Release {
        void operator()(PangoLayout* layout) const;
    };

    void measureLines(const RichText& text, const TextFormat& format);
    void alignLines(TextAlign align, double room);
    void drawLine(cairo_t* cairo, const Line& line, const Rectangle& window, double from) const;

    std::unique_ptr<PangoLayout, Release> layout;
    std::vector<Line> allLines;
    double widest = 0;
    std::uint64_t looks = 0;
};

} // namespace ks::inline platform
