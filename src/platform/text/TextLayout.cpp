/*
 * Breaks a styled text into lines with Pango, gives them boxes by fixed proportions of the letter
 * size, and draws them with Cairo as filled outlines. The constructor does the breaking, measuring
 * and aligning, in that order, and the other public methods read the result. Positions are byte
 * offsets into the text, and points are in units from the layout's top left corner; `caretAt` and
 * `positionAt` turn one into the other. `splitsFrom` compares two single lines glyph by glyph and
 * finds where they part, and `drawRightOf` draws a layout from such a place on.
 */
#include "platform/text/TextLayout.h"

#include "platform/render/Fingerprint.h"
#include "platform/text/Fonts.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>

namespace ks::inline platform {
namespace {

// In ems. The same for every face, so that a change of font moves no layout up or down.
constexpr double ASCENT = 0.94;
constexpr double DESCENT = 0.26;
// In heights of a line.
constexpr double OVERHANG = 0.25;
constexpr double UNDERLINE_DROP = 0.1;
constexpr double UNDERLINE_THICKNESS = 0.06;

constexpr double SMALLEST_SIZE = 1;
// Pango keeps lengths as integers in 1024ths, and a million units come to 1,024,000,000, which
// still fits into 32 bits.
constexpr double LARGEST_LENGTH = 1e6;

int toPango(double units) {
    // NaN would pass through the clamp and has no integer value, so it becomes 0.
    return std::isnan(units) ? 0 : pango_units_from_double(std::clamp(units, -LARGEST_LENGTH, LARGEST_LENGTH));
}

PangoAttribute* colorAttribute(std::uint32_t rgb) {
    // Multiplying by 257 spreads 8 bits over 16, so that 255 becomes 65535 and 128 becomes 32896.
    // `drawLine` divides by 65535 and gets the same share back.
    const auto channel = [rgb](int shift) { return static_cast<guint16>((rgb >> shift & 255) * 257); };
    return pango_attr_foreground_new(channel(16), channel(8), channel(0));
}

void addSpan(PangoAttrList* list, const TextSpan& span) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(span.begin);
        attribute->end_index = static_cast<guint>(span.end);
        // Replaces what the list has of this kind within the range, so a later span wins over an
        // earlier one. The list takes the attribute over. Since the flags below add something only
        // when set, a span cannot turn off the field's bold, italic or underline.
        pango_attr_list_change(list, attribute);
    };
    if (span.bold)
        add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (span.italic)
        add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (span.underline)
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (span.color)
        add(colorAttribute(*span.color));
    // An absolute size is in the layout's own units; a plain Pango size would be in points and
    // depend on the resolution.
    if (span.size)
        add(pango_attr_size_new_absolute(toPango(std::max(*span.size, SMALLEST_SIZE))));
}

/// Pango shapes all the rest of a run again for each line that it breaks off, which takes seconds for a pasted castle.
/// An attribute that changes nothing, on every other stretch, keeps the runs short.
void shortenRuns(PangoAttrList* list, std::string_view text) {
    constexpr std::size_t STRETCH_BYTES = 400;
    // In a text of 1500 bytes the marked stretches start near 400 and 1200, leaving the bytes
    // between them unmarked. A text of up to 400 bytes gets no mark.
    for (std::size_t begin = STRETCH_BYTES; begin < text.size(); begin += 2 * STRETCH_BYTES) {
        PangoAttribute* attribute = pango_attr_rise_new(0);
        attribute->start_index = static_cast<guint>(utf8::next(text, begin));
        attribute->end_index = static_cast<guint>(utf8::next(text, begin + STRETCH_BYTES));
        pango_attr_list_insert(list, attribute);
    }
}

void applyStyles(PangoLayout* layout, const RichText& text, const TextFormat& format) {
    const Typeface typeface = typefaceNamed(format.font);
    PangoAttrList* list = pango_attr_list_new();
    pango_attr_list_insert(list, pango_attr_family_new(typeface.family));
    // Pango may otherwise show a hyphen where it breaks a word, one that is not in the text.
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    // Cardo would join "st" and "ct", and a caret cannot stand inside a ligature.
    pango_attr_list_insert(list, pango_attr_font_features_new("liga 0, clig 0"));
    if (format.letterSpacing != 0)
        pango_attr_list_insert(list, pango_attr_letter_spacing_new(toPango(format.letterSpacing)));
    // The field's own style goes in first, over the whole text, so that the spans after it can
    // replace parts of it.
    addSpan(list, {.end = G_MAXUINT,
                   .bold = format.bold || typeface.bold,
                   .italic = format.italic,
                   .underline = format.underline,
                   .color = format.color,
                   .size = format.size});
    for (const TextSpan& span : text.spans)
        addSpan(list, span);
    shortenRuns(list, text.text);
    pango_layout_set_attributes(layout, list);
    // The layout holds its own reference to the list by now.
    pango_attr_list_unref(list);
}

std::uint64_t fingerprintOf(const RichText& text, const TextFormat& format, double room, bool wrap) {
    Fingerprint print;
    print.add(text.text, room, wrap, format.font, format.size, format.color, format.bold, format.italic,
              format.underline, format.align, format.leading, format.letterSpacing);
    for (const TextSpan& span : text.spans)
        print.add(span.begin, span.end, span.bold, span.italic, span.underline, span.color.value_or(~0u),
                  span.size.value_or(0));
    return print.value();
}

// Finds attributes that Pango leaves to the one who draws, such as colour and underline. The
// result belongs to the run and is null if the run has none of that type.
const PangoAttribute* attributeOf(const PangoGlyphItem& run, PangoAttrType type) {
    for (const GSList* link = run.item->analysis.extra_attrs; link; link = link->next)
        if (const auto* attribute = static_cast<const PangoAttribute*>(link->data); attribute->klass->type == type)
            return attribute;
    return nullptr;
}

// Points into a layout's line, so it must not outlive that layout. Both ink edges are measured
// from the layout's left edge, unlike those that `inkAcross` gives.
struct PlacedGlyph {
    const PangoGlyphItem* run;
    int index;
    /// Where the run starts, and the glyph's pen, in units.
    double runX;
    double pen;
    double inkLeft;
    double inkRight;
};

/// The ink of one glyph, across, from its pen. Its right end is never left of the pen.
std::pair<double, double> inkAcross(const PangoGlyphItem& run, int glyph) {
    const PangoGlyphInfo& info = run.glyphs->glyphs[glyph];
    PangoRectangle ink;
    pango_font_get_glyph_extents(run.item->analysis.font, info.glyph, &ink, nullptr);
    return {pango_units_to_double(info.geometry.x_offset + ink.x),
            pango_units_to_double(info.geometry.x_offset + std::max(ink.x + ink.width, 0))};
}

std::vector<PlacedGlyph> placedGlyphs(const TextLayout::Line& line) {
    std::vector<PlacedGlyph> glyphs;
    double x = line.box.x;
    for (const GSList* link = line.glyphs->runs; link; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        // Summed in Pango's integers and added to the run's start, exactly as in `drawLine`, so
        // that both get the same number for a glyph's right end.
        int pen = 0;
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const double at = x + pango_units_to_double(pen);
            const auto [left, right] = inkAcross(run, i);
            glyphs.push_back({&run, i, x, at, at + left, at + right});
            pen += run.glyphs->glyphs[i].geometry.width;
        }
        x += pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
    }
    return glyphs;
}

bool sameColor(const PangoAttribute* a, const PangoAttribute* b) {
    if (!a || !b)
        return a == b;
    const PangoColor& one = reinterpret_cast<const PangoAttrColor*>(a)->color;
    const PangoColor& other = reinterpret_cast<const PangoAttrColor*>(b)->color;
    return one.red == other.red && one.green == other.green && one.blue == other.blue;
}

/// Whether the glyphs are drawn alike and at the same place, in runs that start alike.
bool drawnAlike(const PlacedGlyph& one, const PlacedGlyph& other) {
    const PangoGlyphItem& run = *one.run;
    const PangoGlyphItem& otherRun = *other.run;
    const PangoGlyphInfo& glyph = run.glyphs->glyphs[one.index];
    const PangoGlyphInfo& otherGlyph = otherRun.glyphs->glyphs[other.index];
    // Exact comparison works because equal runs go through equal sums. Equal fonts held as
    // separate objects count as different, which merely shortens the common beginning.
    return one.runX == other.runX && one.pen == other.pen && one.index == other.index &&
           run.item->analysis.font == otherRun.item->analysis.font && glyph.glyph == otherGlyph.glyph &&
           glyph.geometry.width == otherGlyph.geometry.width &&
           glyph.geometry.x_offset == otherGlyph.geometry.x_offset &&
           glyph.geometry.y_offset == otherGlyph.geometry.y_offset &&
           sameColor(attributeOf(run, PANGO_ATTR_FOREGROUND), attributeOf(otherRun, PANGO_ATTR_FOREGROUND)) &&
           !attributeOf(run, PANGO_ATTR_UNDERLINE) == !attributeOf(otherRun, PANGO_ATTR_UNDERLINE);
}

/// Cairo fills a row of pixels by one of two sums, one of them kept for rows in which every edge that it meets spans
/// the whole row, so what the letters at one end of a line look like would depend on those at the other. An edge that
/// starts in each row, as a pair that goes down and back and so covers nothing, has every row filled by the other sum,
/// and so each pixel by the letters that reach it alone: a picture of a text can then be cut and drawn on.
void fillEveryRowAlike(cairo_t* cairo) {
    cairo_save(cairo);
    // With the matrix reset, one unit is one pixel, and the loop below steps through rows of
    // pixels. The path stays where it is, and what is added survives `cairo_restore`, which does
    // not touch paths.
    cairo_identity_matrix(cairo);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cairo, &left, &top, &right, &bottom);
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    cairo_clip_extents(cairo, &clipLeft, &clipTop, &clipRight, &clipBottom);
    const double x = clipRight - 0.5;
    // An empty path has no width and is left alone. For ink from 10.3 to 12.2 the rows are 10, 11
    // and 12, less those outside the clip.
    if (left < right)
        for (double row = std::max(std::floor(top), clipTop); row < std::min(bottom, clipBottom); ++row) {
            cairo_move_to(cairo, x, row + 0.25);
            cairo_line_to(cairo, x, row + 0.5);
            cairo_close_path(cairo);
        }
    cairo_restore(cairo);
}

} // namespace

TextLayout::TextLayout(const RichText& text, const TextFormat& format, std::optional<double> room, bool wrap)
    : layout(pango_layout_new(typesetter())), looks(fingerprintOf(text, format, room.value_or(-1), wrap)) {
    pango_layout_set_text(layout.get(), text.text.data(), static_cast<int>(text.text.size()));
    applyStyles(layout.get(), text, format);
    if (room && wrap) {
        // Pango takes a width of -1 as no limit, so a negative room counts as 0. The extra 1024th
        // forgives rounding: a room of 96 gives 98305.
        pango_layout_set_width(layout.get(), std::max(toPango(*room), 0) + 1);
        // Breaks between words where it can, and inside a word that is too long for a line by
        // itself.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    measureLines(text, format);
    // Without a room the lines are aligned within the widest of them, so they must have been
    // measured first.
    alignLines(format.align, room.value_or(widest));
}

void TextLayout::Release::operator()(PangoLayout* layout) const {
    g_object_unref(layout);
}

void TextLayout::measureLines(const RichText& text, const TextFormat& format) {
    double top = 0;
    // The lines belong to the Pango layout and are kept as plain pointers, so the layout must not
    // be changed after this.
    for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
        Line line{.glyphs = static_cast<PangoLayoutLine*>(link->data)};
        line.begin = static_cast<std::size_t>(line.glyphs->start_index);
        line.end = line.begin + static_cast<std::size_t>(line.glyphs->length);

        double size = format.size;
        for (const TextSpan& span : text.spans)
            if (span.size && span.begin < line.end && span.end > line.begin)
                size = std::max(size, *span.size);
        PangoRectangle extents;
        pango_layout_line_get_extents(line.glyphs, nullptr, &extents);
        line.box = {0, top, pango_units_to_double(extents.width), size * (ASCENT + DESCENT)};
        line.baseline = top + size * ASCENT;

        top += line.box.height + format.leading;
        widest = std::max(widest, line.box.width);
        allLines.push_back(line);
    }
}

void TextLayout::alignLines(TextAlign align, double room) {
    const double share = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
    for (Line& line : allLines)
        line.box.x = std::max(room - line.box.width, 0.0) * share;
}

double TextLayout::height() const {
    // Pango gives even an empty text one line. The leading after the last line is not counted:
    // three lines of 12 with a leading of 2 start at 0, 14 and 28 and end at 40.
    return allLines.back().box.bottom();
}

// A position where one line ends and the next begins belongs to the next. With lines that begin at
// 0, 6 and 12, position 5 is on the first and 6 on the second; anything from 12 on is on the last.
std::size_t TextLayout::lineOf(std::size_t position) const {
    const auto after = std::partition_point(allLines.begin() + 1, allLines.end(),
                                            [position](const Line& line) { return line.begin <= position; });
    return static_cast<std::size_t>(after - allLines.begin()) - 1;
}

Rectangle TextLayout::caretAt(std::size_t position) const {
    const Line& line = allLines[lineOf(position)];
    // At the end of a line there is no letter to ask about, so the caret stands at the line's
    // right edge.
    int x = toPango(line.box.width);
    if (position < line.end)
        pango_layout_line_index_to_x(line.glyphs, static_cast<int>(position), false, &x);
    return {line.box.x + pango_units_to_double(x), line.box.y, 0, line.box.height};
}

std::size_t TextLayout::positionAt(Point point) const {
    // A point above the text falls to the first line, one below it to the last, and one in the
    // leading between two lines to the lower.
    const Line& line = *std::partition_point(allLines.begin(), allLines.end() - 1,
                                             [point](const Line& line) { return line.box.bottom() <= point.y; });
    // Pango gives the byte where the letter starts and how many characters to go past it, 0 if the
    // point is on its front half. On the back half of a two-byte letter at 3 these are 3 and 1,
    // and the result is 5.
    int letter = 0, lettersPast = 0;
    pango_layout_line_x_to_index(line.glyphs, toPango(point.x - line.box.x), &letter, &lettersPast);
    const std::string_view rest = pango_layout_get_text(layout.get()) + letter;
    return static_cast<std::size_t>(letter) + utf8::positionOf(rest, static_cast<std::size_t>(lettersPast));
}

Rectangle TextLayout::inkBounds() const {
    double left = HUGE_VAL, right = 0, margin = 0;
    for (const Line& line : allLines) {
        left = std::min(left, line.box.x);
        right = std::max(right, line.box.right());
        // Letters may reach out of their line's box. A quarter of the tallest line goes on all
        // four sides, which is 6 for a line of 24.
        margin = std::max(margin, line.box.height * OVERHANG);
    }
    return {left - margin, -margin, right - left + 2 * margin, height() + 2 * margin};
}

void TextLayout::draw(cairo_t* cairo, const Rectangle& window) const {
    drawRightOf(cairo, window, -HUGE_VAL);
}

void TextLayout::drawRightOf(cairo_t* cairo, const Rectangle& window, double from) const {
    cairo_save(cairo);
    cairo_rectangle(cairo, window.x, window.y, window.width, window.height);
    cairo_clip(cairo);
    // Where letters of a run overlap, this rule fills the shared part instead of cutting a hole in
    // it.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
    // A line is chosen by its box, so ink that reaches into the window from a line outside it is
    // not drawn.
    for (const Line& line : allLines)
        if (line.box.bottom() > window.y && line.box.y < window.bottom())
            drawLine(cairo, line, window, from);
    cairo_restore(cairo);
}

std::vector<TextLayout::Split> TextLayout::splitsFrom(const TextLayout& before) const {
    constexpr std::size_t SPLITS = 4;
    // An empty result means that nothing can be kept. That goes for more than one line on either
    // side, and for lines that differ in height or baseline.
    if (allLines.size() != 1 || before.allLines.size() != 1)
        return {};
    const Line& line = allLines.front();
    const Line& old = before.allLines.front();
    if (line.baseline != old.baseline || line.box.y != old.box.y || line.box.height != old.box.height)
        return {};

    const std::vector<PlacedGlyph> glyphs = placedGlyphs(line);
    const std::vector<PlacedGlyph> oldGlyphs = placedGlyphs(old);
    std::size_t same = 0;
    while (same < glyphs.size() && same < oldGlyphs.size() && drawnAlike(glyphs[same], oldGlyphs[same]))
        ++same;
    // A run's underline may differ from the pen of its first letter that does.
    double from = HUGE_VAL;
    if (same < glyphs.size())
        from = glyphs[same].pen;
    if (same < oldGlyphs.size())
        from = std::min(from, oldGlyphs[same].pen);
    for (std::size_t i = same; i < glyphs.size(); ++i)
        from = std::min(from, glyphs[i].inkLeft);
    for (std::size_t i = same; i < oldGlyphs.size(); ++i)
        from = std::min(from, oldGlyphs[i].inkLeft);

    // Entry n is how far right the first n common glyphs reach. A running maximum is needed
    // because a letter may reach further than the one after it.
    std::vector<double> reach(same + 1, -HUGE_VAL);
    for (std::size_t i = 0; i < same; ++i)
        reach[i + 1] = std::max(reach[i], glyphs[i].inkRight);
    std::vector<Split> splits;
    // Starts with all the common glyphs kept and gives up one more for each further split, moving
    // `from` left to take in its ink. Three common glyphs give splits that keep 3, 2 and 1. For
    // two equal lines the first split has an infinite `from`.
    for (std::size_t kept = same; kept > 0 && splits.size() < SPLITS; from = std::min(from, glyphs[--kept].inkLeft))
        splits.push_back({reach[kept], from});
    return splits;
}

/// Letters are filled as outlines, because Cairo would snap ready-made glyphs to whole pixels and space them unevenly.
void TextLayout::drawLine(cairo_t* cairo, const Line& line, const Rectangle& window, double from) const {
    double x = line.box.x;
    for (const GSList* link = line.glyphs->runs; link; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        const double width = pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
        // Set even for a run outside the window, because its underline is drawn below without that
        // test.
        if (const auto* attribute = attributeOf(run, PANGO_ATTR_FOREGROUND)) {
            const PangoColor& color = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
            cairo_set_source_rgb(cairo, color.red / 65535.0, color.green / 65535.0, color.blue / 65535.0);
        }
        if (x < window.right() && x + width > window.x) {
            cairo_move_to(cairo, x, line.baseline);
            if (from == -HUGE_VAL) {
                pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
            } else {
                // The letters left out keep their places, as empty glyphs.
                PangoGlyphString* some = pango_glyph_string_copy(run.glyphs);
                // Leaves out a letter whose ink ends left of `from`; one that reaches across is
                // drawn whole. Widths are not touched, so the rest of the run does not shift.
                for (int i = 0, pen = 0; i < some->num_glyphs; pen += some->glyphs[i++].geometry.width)
                    if (x + pango_units_to_double(pen) + inkAcross(run, i).second < from)
                        some->glyphs[i].glyph = PANGO_GLYPH_EMPTY;
                pango_cairo_glyph_string_path(cairo, run.item->analysis.font, some);
                pango_glyph_string_free(some);
            }
            fillEveryRowAlike(cairo);
            cairo_fill(cairo);
        }
        if (attributeOf(run, PANGO_ATTR_UNDERLINE)) {
            cairo_rectangle(cairo, x, line.baseline + line.box.height * UNDERLINE_DROP, width,
                            line.box.height * UNDERLINE_THICKNESS);
            cairo_fill(cairo);
        }
        // Runs that were not drawn still take up their width.
        x += width;
    }
}

} // namespace ks::inline platform
