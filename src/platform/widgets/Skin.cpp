/*
 * Paints widget surfaces as stacks of fills, the widest first and the next ones inset by a pixel,
 * so that what stays uncovered of a lower fill becomes the edge or rim. With the parchment finish
 * the shades come from the constants in `paper`; otherwise they are mixed from `Style::current()`,
 * read at each call, so a changed colour shows at the next redraw. `fill` drops empty boxes, which
 * lets callers inset without checking sizes. Nothing here clears the graphics or keeps state:
 * callers clear first, and the order of calls is the order of the layers.
 */
#include "platform/widgets/Skin.h"

#include "platform/display/Graphics.h"
#include "platform/widgets/Style.h"

#include <algorithm>

namespace ks::inline platform {
namespace skin {
namespace {

constexpr Rgb BLACK = 0x000000;
constexpr Rgb WHITE = 0xFFFFFF;
constexpr double WINDOW_RADIUS = 5;

// Moves each channel by itself from `from` towards `to`, rounded to the nearest whole number: a
// red of 248 mixed with 181 at 0.3 is 227.9, so 228. `share` must lie in 0 to 1, since nothing
// clamps it and a channel beyond 255 would spill into its neighbour.
Rgb mixed(Rgb from, Rgb to, double share) {
    const auto channel = [&](int (*of)(Rgb)) {
        return static_cast<Rgb>(std::lround(of(from) + (of(to) - of(from)) * share));
    };
    return channel(redOf) << 16 | channel(greenOf) << 8 | channel(blueOf);
}

Rgb lighter(Rgb color, double share) {
    return mixed(color, WHITE, share);
}

Rgb darker(Rgb color, double share) {
    return mixed(color, BLACK, share);
}

/// Edges are the dark of the style's background, thinned with the colour they surround.
Rgb edgeOf(Rgb color) {
    return mixed(darker(color, 0.2), Style::current().background, 0.6);
}

// The gradient spans `box`, which need not be the shape that is filled. Callers often pass the
// outer box while filling an inset one, so the ramp's very ends fall under the rim.
GradientPaint downwards(const Rectangle& box, GradientStop top, GradientStop bottom) {
    return {.stops = {top, bottom}, .matrix = GradientPaint::fitting(box, toRadians(90))};
}

GradientPaint downwards(const Rectangle& box, Rgb top, Rgb bottom) {
    return downwards(box, {0, top}, {1, bottom});
}

// The radius is capped at half the shorter side, so passing a bar's full height gives round ends:
// 6 on a bar 6 high becomes 3. A radius of 0 or less draws square corners, which lets callers
// write `radius - 1` for an inner layer without a check.
void fill(Graphics& graphics, const Rectangle& box, double radius, Paint paint) {
    if (box.isEmpty())
        return;
    graphics.beginFill(std::move(paint));
    if (radius > 0)
        graphics.drawRoundRect(box, std::min({radius, box.width / 2, box.height / 2}));
    else
        graphics.drawRect(box);
    graphics.endFill();
}

Rectangle inset(const Rectangle& box, double by = 1) {
    return box.inflated(-by, -by);
}

Rectangle topOf(const Rectangle& box, double height) {
    return {box.x, box.y, box.width, std::min(height, box.height)};
}

// Points are in units of `scale` from `origin`, while `thickness` is not scaled. Needs at least
// one point, as the first is read unchecked.
void stroke(Graphics& graphics, Point origin, double scale, std::initializer_list<Point> points, double thickness,
            Rgb color) {
    graphics.lineStyle(thickness, color);
    graphics.moveTo(origin + *points.begin() * scale);
    for (const Point point : points)
        graphics.lineTo(origin + point * scale);
    // Without this, shapes drawn later on the same graphics would be outlined too.
    graphics.noLine();
}

// The points are pixels around `centre`, with y growing downwards, so the tip of `Up` has the
// negative y.
void drawSign(Graphics& graphics, Point centre, Glyph glyph, Rgb color) {
    const auto line = [&](std::initializer_list<Point> points) { stroke(graphics, centre, 1, points, 1.5, color); };
    switch (glyph) {
    case Glyph::None: break;
    case Glyph::Up: line({{-2.75, 1.25}, {0, -1.5}, {2.75, 1.25}}); break;
    case Glyph::Down: line({{-2.75, -1.25}, {0, 1.5}, {2.75, -1.25}}); break;
    case Glyph::Right: line({{-1.25, -2.75}, {1.5, 0}, {-1.25, 2.75}}); break;
    case Glyph::Cross:
        // Two strokes, because a single path would also join the ends of the diagonals.
        line({{-2.5, -2.5}, {2.5, 2.5}});
        line({{-2.5, 2.5}, {2.5, -2.5}});
        break;
    }
}

// Darkens the top four pixels from 16% black to nothing, as if the upper edge cast a shadow into a
// hollow. The strip is at most 4 high, so `fill` holds its radius to 2, just what a well's inner
// corners have.
void drawInnerShadow(Graphics& graphics, const Rectangle& box, double radius) {
    const Rectangle top = topOf(box, 4);
    fill(graphics, top, radius, downwards(top, {0, BLACK, 0.16}, {1, BLACK, 0}));
}

void drawBar(Graphics& graphics, const Rectangle& box, double radius, Rgb color) {
    fill(graphics, box, radius, downwards(box, lighter(color, 0.2), darker(color, 0.12)));
}

/// The colours of the games' panels.
namespace paper {

constexpr Rgb PAPER = 0xF8EBC6;
constexpr Rgb WOOD = 0xB57A3C;
constexpr Rgb DARK_WOOD = 0x7D4F28;
constexpr Rgb GOLD = 0xE8B83E;
constexpr Rgb INK = 0x33221A;

Rgb edge(Look look) {
    return look == Look::Over ? darker(GOLD, 0.2) : look == Look::Down ? darker(DARK_WOOD, 0.2) : DARK_WOOD;
}

// Each layer is inset by one more pixel and has a radius smaller by one, which keeps the corners
// concentric. Under the pointer an extra gold layer shows as a ring one pixel wide between the
// wood and the paper.
void drawFace(Graphics& graphics, const Rectangle& box, Look look, double radius) {
    fill(graphics, box, radius, SolidPaint{edge(look)});
    if (look == Look::Down) {
        fill(graphics, inset(box), radius - 1, downwards(box, mixed(PAPER, WOOD, 0.4), mixed(PAPER, WOOD, 0.15)));
        return;
    }
    if (look == Look::Over) {
        fill(graphics, inset(box), radius - 1, SolidPaint{GOLD});
        fill(graphics, inset(box, 2), radius - 2, downwards(box, lighter(PAPER, 0.8), mixed(PAPER, GOLD, 0.3)));
        return;
    }
    fill(graphics, inset(box), radius - 1, downwards(box, lighter(PAPER, 0.6), mixed(PAPER, WOOD, 0.28)));
}

// Only the check box passes `Look::Down`; the public `drawWell` maps focus to `Over` and its
// absence to `Rest`.
void drawWell(Graphics& graphics, const Rectangle& box, Look look) {
    fill(graphics, box, CORNER_RADIUS, SolidPaint{edge(look)});
    const Rgb field = look == Look::Down ? mixed(PAPER, WOOD, 0.3) : lighter(PAPER, look == Look::Over ? 0.75 : 0.5);
    fill(graphics, inset(box), CORNER_RADIUS - 1, SolidPaint{field});
    // Laid translucent over the opaque field, so it tints the paper instead of replacing it.
    if (look == Look::Over)
        fill(graphics, inset(box), CORNER_RADIUS - 1, SolidPaint{GOLD, 0.25});
    drawInnerShadow(graphics, inset(box), CORNER_RADIUS - 1);
}

// The tick's points are fractions of the width on both axes, so the box should be square. At 10
// wide the stroke runs from (2.4, 5) through (4.4, 7.2) to (7.8, 2.6), 1.7 thick.
void drawCheckBox(Graphics& graphics, const Rectangle& box, bool ticked, Look look) {
    paper::drawWell(graphics, box, look);
    if (ticked)
        stroke(graphics, box.topLeft(), box.width, {{0.24, 0.5}, {0.44, 0.72}, {0.78, 0.26}}, box.width * 0.17, INK);
}

// `filledTo` is an x in the same coordinates as `groove`, not a length. When it lies within two
// pixels of the left end, the inset leaves nothing and no lit part is drawn.
void drawGroove(Graphics& graphics, const Rectangle& groove, double filledTo) {
    fill(graphics, groove, groove.height, SolidPaint{DARK_WOOD});
    fill(graphics, inset(groove), groove.height,
         downwards(groove, mixed(PAPER, DARK_WOOD, 0.5), mixed(PAPER, DARK_WOOD, 0.2)));
    drawBar(graphics, inset({groove.x, groove.y, filledTo - groove.x, groove.height}), groove.height, GOLD);
}

void drawThumb(Graphics& graphics, const Rectangle& box, Look look) {
    // The qualifier is needed: `Look` also brings in the `drawFace` of `skin` by
    // argument-dependent lookup, and its defaulted `finish` would make the call ambiguous.
    paper::drawFace(graphics, box, look, CORNER_RADIUS);
    // Three grip lines two pixels apart, floored to whole pixels so that they stay sharp: around a
    // centre at y 10 they fall on rows 7, 9 and 11. A thumb no wider than 8 gets none.
    for (const double offset : {-2.5, -0.5, 1.5})
        fill(graphics, {box.x + 4, std::floor(box.centre().y + offset), box.width - 8, 1}, 0,
             SolidPaint{DARK_WOOD, 0.6});
}

} // namespace paper

} // namespace

// Keeps 45% of each channel: the default 0x4DA6FF becomes 0x234B73.
std::uint32_t typedTextColor() {
    return darker(Style::current().inputText, 0.55);
}

RowFills parchmentRows() {
    using namespace paper;
    // Positional, in the order of the fields of `RowFills`; all four have one type, so a swap
    // would still compile.
    return {lighter(PAPER, 0.45), PAPER, mixed(PAPER, GOLD, 0.6), mixed(PAPER, GOLD, 0.25)};
}

void drawHitArea(Graphics& graphics, const Rectangle& box) {
    fill(graphics, box, 0, SolidPaint{BLACK, 0});
}

void drawFace(Graphics& graphics, const Rectangle& box, Look look, double radius, Finish finish) {
    if (finish == Finish::Parchment)
        return paper::drawFace(graphics, box, look, radius);
    const Style& style = Style::current();
    const Rgb color = look == Look::Down ? style.buttonDown : look == Look::Over ? style.buttonOver : style.buttonFace;
    // Both `Over` and `Down` take their edge from `buttonDown`, so the rim already changes colour
    // when the pointer arrives.
    fill(graphics, box, radius, SolidPaint{edgeOf(look == Look::Rest ? color : style.buttonDown)});
    if (look == Look::Down) {
        // The ramp is turned round, dark above and light below. With light from above, that reads
        // as pushed in.
        fill(graphics, inset(box), radius - 1, downwards(box, darker(color, 0.12), lighter(color, 0.15)));
        return;
    }
    // Stays visible as a rim one pixel wide, white at the top, because the next layer is inset by
    // 2. With the default radius of 3 the three layers have radii of 3, 2 and 1.
    fill(graphics, inset(box), radius - 1, downwards(box, WHITE, darker(color, 0.14)));
    fill(graphics, inset(box, 2), radius - 2,
         downwards(box, lighter(color, 0.6), darker(color, look == Look::Over ? 0.03 : 0.08)));
}

void drawWell(Graphics& graphics, const Rectangle& box, bool focused, Finish finish) {
    if (finish == Finish::Parchment)
        return paper::drawWell(graphics, box, focused ? Look::Over : Look::Rest);
    const Style& style = Style::current();
    fill(graphics, box, CORNER_RADIUS,
         SolidPaint{focused ? darker(style.inputText, 0.15) : edgeOf(style.textBackground)});
    // A share of 1 gives pure white, so the focused field is white whatever the style's
    // `textBackground`.
    fill(graphics, inset(box), CORNER_RADIUS - 1, SolidPaint{lighter(style.textBackground, focused ? 1 : 0.5)});
    drawInnerShadow(graphics, inset(box), CORNER_RADIUS - 1);
}

void drawGlyph(Graphics& graphics, Point centre, Glyph glyph, Finish finish) {
    drawSign(graphics, centre, glyph,
             finish == Finish::Parchment ? paper::DARK_WOOD : darker(Style::current().background, 0.2));
}

void drawCheckBox(Graphics& graphics, const Rectangle& box, bool ticked, Look look, Finish finish) {
    if (finish == Finish::Parchment)
        return paper::drawCheckBox(graphics, box, ticked, look);
    // An empty box is a well with a wash of `buttonDown` over it, stronger while pressed than
    // under the pointer. A ticked box is a solid bar that brightens under the pointer but looks
    // the same pressed as at rest.
    if (!ticked) {
        drawWell(graphics, box, false);
        if (look != Look::Rest)
            fill(graphics, inset(box), CORNER_RADIUS - 1,
                 SolidPaint{Style::current().buttonDown, look == Look::Down ? 0.5 : 0.2});
        return;
    }
    const Rgb color = darker(Style::current().listSelected, look == Look::Over ? 0.05 : 0.18);
    fill(graphics, box, CORNER_RADIUS, SolidPaint{darker(color, 0.35)});
    drawBar(graphics, inset(box), CORNER_RADIUS - 1, color);
    stroke(graphics, box.topLeft(), box.width, {{0.26, 0.53}, {0.44, 0.7}, {0.75, 0.31}}, box.width * 0.15, WHITE);
}

void drawGroove(Graphics& graphics, const Rectangle& box, double filledTo, Finish finish) {
    constexpr double THICKNESS = 6;
    const Style& style = Style::current();
    // Floored so that the edges fall on whole pixels: in a box 14 high at y 0 the groove runs from
    // y 4 to y 10.
    const Rectangle groove{box.x + 1, std::floor(box.centre().y - THICKNESS / 2), box.width - 2, THICKNESS};
    if (finish == Finish::Parchment)
        return paper::drawGroove(graphics, groove, filledTo);
    fill(graphics, groove, THICKNESS, SolidPaint{edgeOf(style.panel)});
    fill(graphics, inset(groove), THICKNESS, downwards(groove, darker(style.panel, 0.3), style.panel));
    drawBar(graphics, inset({groove.x, groove.y, filledTo - groove.x, THICKNESS}), THICKNESS,
            darker(style.listSelected, 0.1));
}

// The mark stands on the bottom edge, in the last three pixels above `height`, and is floored to
// one sharp column.
void drawTickMark(Graphics& graphics, double x, double height, Finish finish) {
    fill(graphics, {std::floor(x), height - 3, 1, 3}, 0,
         SolidPaint{finish == Finish::Parchment ? paper::DARK_WOOD : Style::current().background, 0.6});
}

void drawScrollTrack(Graphics& graphics, const Rectangle& box, Finish finish) {
    const bool onPaper = finish == Finish::Parchment;
    const Rgb color = onPaper ? mixed(paper::PAPER, paper::WOOD, 0.3) : darker(Style::current().panel, 0.12);
    fill(graphics, box, 0, SolidPaint{onPaper ? paper::DARK_WOOD : edgeOf(color)});
    // Inset at the sides only, so the edge shows left and right while the track runs on to its
    // full height.
    fill(graphics, box.inflated(-1, 0), 0, SolidPaint{color});
}

void drawThumb(Graphics& graphics, const Rectangle& box, Look look, Finish finish) {
    if (finish == Finish::Parchment)
        return paper::drawThumb(graphics, box, look);
    drawFace(graphics, box, look);
    for (const double offset : {-2.5, -0.5, 1.5})
        fill(graphics, {box.x + 4, std::floor(box.centre().y + offset), box.width - 8, 1}, 0,
             SolidPaint{Style::current().background, 0.55});
}

void drawPanel(Graphics& graphics, const Rectangle& box, std::uint32_t color, PanelTrim trim) {
    // The order matters: the shadow falls on the panel's colour, and the outline then covers the
    // shadow's outermost pixels.
    fill(graphics, box, 0, SolidPaint{color});
    if (trim.shadow)
        drawInnerShadow(graphics, box, 0);
    if (trim.outline)
        drawFrame(graphics, box);
}

void drawFrame(Graphics& graphics, const Rectangle& box, Finish finish) {
    // The inner rectangle cuts the hole that leaves a ring. With nothing left inside there would
    // be no hole, and the box would be painted solid, so a box up to 2 pixels wide or high gets no
    // frame.
    if (inset(box).isEmpty())
        return;
    graphics.beginFill(finish == Finish::Parchment ? paper::DARK_WOOD : edgeOf(Style::current().panel));
    graphics.drawRect(box);
    graphics.drawRect(inset(box));
    graphics.endFill();
}

void drawWindowFrame(Graphics& graphics, const Rectangle& box, double titleHeight) {
    const Style& style = Style::current();
    // Five layers of 6% black add up to a soft shadow: 6% where only the widest reaches, about 27%
    // where all overlap. Shifted down by 2, it reaches 7 pixels below the box but only 3 above, so
    // it is drawn outside the window's own bounds.
    for (const double spread : {5.0, 4.0, 3.0, 2.0, 1.0})
        fill(graphics, box.inflated(spread, spread).translated({0, 2}), WINDOW_RADIUS + spread,
             SolidPaint{BLACK, 0.06});
    fill(graphics, box, WINDOW_RADIUS, SolidPaint{darker(style.background, 0.45)});
    // Made longer than the title by the radius so that its rounded lower corners end up beneath
    // the body, which is painted next. With a title of 20 the bar ends at y 26 and the body starts
    // at y 20.
    drawBar(graphics, topOf(inset(box), titleHeight + WINDOW_RADIUS), WINDOW_RADIUS - 1, style.background);

    const Rectangle body = Rectangle::between({box.x + 1, box.y + titleHeight}, inset(box).bottomRight());
    // One paint serves both fills below, so the strip that squares the corners has the same colour
    // as the body at each height and leaves no seam.
    const GradientPaint paint = downwards(body, lighter(style.panel, 0.3), style.panel);
    fill(graphics, body, WINDOW_RADIUS - 1, paint);
    // Squares the top corners off. A trace of a radius keeps its edges as soft as those it lies on.
    fill(graphics, topOf(body, WINDOW_RADIUS + 1), 0.1, paint);
}

void drawSectionBar(Graphics& graphics, const Rectangle& box, bool folded) {
    const Style& style = Style::current();
    fill(graphics, box, 0, SolidPaint{darker(style.background, 0.35)});
    // Stops one pixel short, so the dark fill beneath shows as a line under the bar.
    drawBar(graphics, topOf(box, box.height - 1), 0,
            folded ? lighter(style.background, 0.12) : darker(style.listSelected, 0.35));
    drawSign(graphics, {box.x + box.height / 2, box.centre().y}, folded ? Glyph::Right : Glyph::Down, WHITE);
}

} // namespace skin

} // namespace ks::inline platform
