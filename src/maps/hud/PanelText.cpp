/*
 * Makes the labels of the HUD panels and shrinks text that is too wide.
 */
#include "maps/hud/PanelText.h"

#include <cmath>

namespace ks::maps {

std::shared_ptr<Label> addLabel(DisplayObjectContainer& parent, double size, std::string text, Rgb color) {
    const auto label = make<Label>(&parent, 0, 0, std::move(text));
    label->setFontSize(size);
    label->setTextColor(color);
    return label;
}

void setFittedText(Label& label, std::string_view text, double size, double maxWidth) {
    label.setFontSize(size);
    label.setText(text);
    // Text 330 wide at size 20 with room for 250 gets floor(15.15) = 15.
    if (label.width() > maxWidth)
        label.setFontSize(std::max(1.0, std::floor(size * maxWidth / label.width())));
}

} // namespace ks::maps
