#pragma once

#include "platform/widgets/Label.h"

namespace ks::maps {

constexpr Rgb PANEL_INK = 0x212121;

std::shared_ptr<Label> addLabel(DisplayObjectContainer& parent, double size, std::string text = " ",
                                Rgb color = PANEL_INK);
/// Shows the text on one line, at `size` or as much smaller as it takes to stay within `maxWidth`.
void setFittedText(Label& label, std::string_view text, double size, double maxWidth);

} // namespace ks::maps
