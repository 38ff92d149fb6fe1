/*
 * Gives the builder's buttons their looks and puts sliders into layouts. The selected, default and
 * disabled looks go through `dress`, which sets colour, blending and mouse together, so that a
 * change of look leaves nothing of the former one behind.
 */
#include "classic/game2/builder/controls/Controls.h"

namespace ks::classic::game2 {
namespace {

constexpr ColorTransform DISABLED{.redOffset = -50, .greenOffset = -50, .blueOffset = -50, .alphaOffset = 50};

void dress(InteractiveObject& button, const ColorTransform& colours, BlendMode blending, bool takesMouse) {
    button.setColorTransform(colours);
    button.setBlendMode(blending);
    button.setMouseEnabled(takesMouse);
}

} // namespace

void selectButton(InteractiveObject& button, Rgb colour, BlendMode blending) {
    dress(button, ColorTransform::tint(colour), blending, true);
}

void defaultButton(InteractiveObject& button) {
    dress(button, {}, BlendMode::Normal, true);
}

void disableButton(InteractiveObject& button) {
    // Without the mouse the button gets no clicks until `selectButton` or `defaultButton` turns it
    // on again.
    dress(button, DISABLED, BlendMode::Subtract, false);
}

void markButton(InteractiveObject& button, bool selected) {
    if (selected)
        selectButton(button);
    else
        defaultButton(button);
}

void tickBox(MovieClip& box, bool ticked) {
    box.gotoAndStop(ticked ? 2 : 1);
}

std::shared_ptr<Slider> installSlider(MovieClip& holder, Range range, double value, const Callback<>& onChange) {
    // Measured before the slider goes in, because a clip's size takes in its children.
    const double width = holder.width(), height = holder.height();
    auto slider = make<Slider>(&holder, 0, 0, onChange);
    slider->setSize(width, height);
    slider->setColorTransform(WIDGET_TINT);
    slider->setRange(range.minimum, range.maximum);
    slider->setTick(1);
    slider->setValue(value);
    return slider;
}

} // namespace ks::classic::game2
