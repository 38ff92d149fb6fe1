#pragma once

namespace ks::inline platform {
class Label;
}

namespace ks::ui {

/// Leaves the label on one line if that is no wider than `maxWidth`. Otherwise wraps it there, and narrows it to its
/// widest line.
void fitLabel(Label& label, double maxWidth);

} // namespace ks::ui
