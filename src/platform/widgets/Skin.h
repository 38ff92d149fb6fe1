#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>

namespace ks::inline platform {

class Graphics;

/// How widgets look: every surface of the kit, shaded from the colours of the `Style`, or with the parchment and wood
/// of the games' own panels. Light falls from above.
namespace skin {

constexpr double CORNER_RADIUS = 3;
constexpr double ROW_HEIGHT = 20;
constexpr double TEXT_INDENT = 3;

enum class Look { Rest, Over, Down };
/// The plain finish shades the style's colours. Parchment suits widgets that lie on a panel of parchment, as the
/// settings dialog's do: pale paper edged in dark wood, rimmed in gold under the pointer, and pressed in darker.
enum class Finish { Plain, Parchment };
enum class Glyph { None, Up, Down, Right, Cross };

struct PanelTrim {
    bool shadow = false;
    bool outline = false;
};

/// The style's colour for typed text, deepened until it reads well on a pale field.
std::uint32_t typedTextColor();

/// The fills of a list's rows on parchment, as 0xRRGGBB.
struct RowFills {
    std::uint32_t normal;
    std::uint32_t alternate;
    std::uint32_t selected;
    std::uint32_t rollover;
};
RowFills parchmentRows();

/// Invisible, but takes clicks.
void drawHitArea(Graphics& graphics, const Rectangle& box);
/// Something raised, to be pressed.
void drawFace(Graphics& graphics, const Rectangle& box, Look look, double radius = CORNER_RADIUS,
              Finish finish = Finish::Plain);
/// Something sunken, to be typed into.
void drawWell(Graphics& graphics, const Rectangle& box, bool focused, Finish finish = Finish::Plain);
void drawGlyph(Graphics& graphics, Point centre, Glyph glyph, Finish finish = Finish::Plain);
void drawCheckBox(Graphics& graphics, const Rectangle& box, bool ticked, Look look, Finish finish = Finish::Plain);

/// A slider's groove along the middle of `box`, lit as far as `filledTo`.
void drawGroove(Graphics& graphics, const Rectangle& box, double filledTo, Finish finish = Finish::Plain);
void drawTickMark(Graphics& graphics, double x, double height, Finish finish = Finish::Plain);
void drawScrollTrack(Graphics& graphics, const Rectangle& box, Finish finish = Finish::Plain);
void drawThumb(Graphics& graphics, const Rectangle& box, Look look, Finish finish = Finish::Plain);

void drawPanel(Graphics& graphics, const Rectangle& box, std::uint32_t color, PanelTrim trim);
/// A thin edge just inside `box`.
void drawFrame(Graphics& graphics, const Rectangle& box, Finish finish = Finish::Plain);
void drawWindowFrame(Graphics& graphics, const Rectangle& box, double titleHeight);
void drawSectionBar(Graphics& graphics, const Rectangle& box, bool folded);

} // namespace skin

} // namespace ks::inline platform
