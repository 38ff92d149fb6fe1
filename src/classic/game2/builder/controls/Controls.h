#pragma once

#include "platform/core/Callback.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/Slider.h"

#include <memory>

namespace ks::classic::game2 {

/// The looks of the builder's buttons. Each button is a plain plate under its picture, so that it can be painted.
inline constexpr Rgb HIGHLIGHT_COLOR = 0x913C3C;

void selectButton(InteractiveObject& button, Rgb colour = HIGHLIGHT_COLOR, BlendMode blending = BlendMode::Normal);
void defaultButton(InteractiveObject& button);
void disableButton(InteractiveObject& button);
/// Gives the selected look or the default one.
void markButton(InteractiveObject& button, bool selected);
void tickBox(MovieClip& box, bool ticked);

/// Warms the grey of the widget kit to the colour of the parchment.
inline constexpr ColorTransform WIDGET_TINT = ColorTransform::multiply(0xF4CF96);

/// Fills a placeholder of a layout with a slider of whole values.
std::shared_ptr<Slider> installSlider(MovieClip& holder, Range range, double value, const Callback<>& onChange);

} // namespace ks::classic::game2
