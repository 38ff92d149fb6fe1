#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>

namespace ks::inline platform {

class Graphics;

/// How widgets look: every surface of the kit, shaded from the colours of the `Style`. Light falls from above.
namespace skin {

constexpr double CORNER_RADIUS = 3;
constexpr double ROW_HEIGHT = 20;
constexpr double TEXT_INDENT = 3;

enum class Look { Rest, Over, Down };
enum class Glyph { None, Up, Down, Right, Cross };

struct PanelTrim {
    bool shadow = false;
    bool outline = false;
};

/// The style's colour for typed text, deepened until it reads well on a pale field.
std::uint32_t typedTextColor();

/// Invisible, but takes clicks.
void drawHitArea(Graphics& graphics, const Rectangle& box);
/// Something raised, to be pressed.
void drawFace(Graphics& graphics, const Rectangle& box, Look look, double radius = CORNER_RADIUS);
/// Something sunken, to be typed into.
void drawWell(Graphics& graphics, const Rectangle& box, bool focused);
void drawGlyph(Graphics& graphics, Point centre, Glyph glyph);
void drawCheckBox(Graphics& graphics, const Rectangle& box, bool ticked, Look look);

/// A slider's groove along the middle of `box`, lit as far as `filledTo`.
void drawGroove(Graphics& graphics, const Rectangle& box, double filledTo);
void drawTickMark(Graphics& graphics, double x, double height);
void drawScrollTrack(Graphics& graphics, const Rectangle& box);
void drawThumb(Graphics& graphics, const Rectangle& box, Look look);

void drawPanel(Graphics& graphics, const Rectangle& box, std::uint32_t color, PanelTrim trim);
/// A thin edge just inside `box`.
void drawFrame(Graphics& graphics, const Rectangle& box);
void drawWindowFrame(Graphics& graphics, const Rectangle& box, double titleHeight);
void drawSectionBar(Graphics& graphics, const Rectangle& box, bool folded);

} // namespace skin

} // namespace ks::inline platform
