#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Pixels.h"

#include <memory>
#include <vector>

namespace ks::inline platform {

class TextLayout;

/// Draws texts into pixels. A text that changes while it is shown, such as a score counting up, mostly keeps its
/// beginning, so the last few pictures are kept: a new text that starts with the same letters as one of them, drawn
/// alike, takes those columns from it and fills only the rest. The pixels are exactly those of a text drawn whole.
class TextRasters {
public:
    /// Pictures of more pixels are not kept, and those of more than one line are always drawn whole.
    static constexpr int LARGEST_KEPT = 512 * 128;
    static constexpr std::size_t PICTURES_KEPT = 8;

    /// The `width` by `height` pixels of what `text` draws within `window` under `toPixels`. Good until the next call.
    const Pixels& draw(const TextLayout& text, const Rectangle& window, const Matrix& toPixels, int width, int height);

    /// The first column that the last `draw` filled: 0 if it drew the text whole.
    int lastFilledFrom() const { return filledFrom; }

private:
    struct Kept {
        std::shared_ptr<const TextLayout> text;
        Rectangle window;
        Matrix toPixels;
        Pixels pixels;
        std::uint64_t lastUse = 0;
    };

    /// The column left of which `kept` holds the pixels that `text` would draw.
    static int sameColumns(const Kept& kept, const TextLayout& text, const Rectangle& window, const Matrix& toPixels,
                           int width, int height);

    std::vector<Kept> kept;
    Pixels scratch;
    std::uint64_t uses = 0;
    int filledFrom = 0;
};

} // namespace ks::inline platform
