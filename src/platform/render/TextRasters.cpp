#include "platform/render/TextRasters.h"

#include "platform/render/Cairo.h"
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ks::inline platform {
namespace {

/// For the rounding of the letters' measures.
constexpr double SLACK = 1.0 / 64;

} // namespace

int TextRasters::sameColumns(const Kept& kept, const TextLayout& text, const Rectangle& window, const Matrix& toPixels,
                             int width, int height) {
    // Upright and unflipped across, so that "left of a column" is "left of a place in the text".
    if (kept.toPixels != toPixels || toPixels.b != 0 || toPixels.c != 0 || toPixels.a <= 0 ||
        kept.pixels.height != height || kept.window.x != window.x || kept.window.y != window.y ||
        kept.window.height != window.height)
        return 0;
    // The windows' right edges must clip nothing left of the columns taken.
    const double rightEdge = toPixels.a * std::min(window.right(), kept.window.right()) + toPixels.tx;
    const double widest = std::min({rightEdge, static_cast<double>(width), static_cast<double>(kept.pixels.width)});
    // The cut falls between the marks of the letters kept and those of the rest, so that it crosses no letter's edges.
    for (const TextLayout::Split& split : text.splitsFrom(*kept.text)) {
        const double column = std::floor(std::min(toPixels.a * split.from + toPixels.tx - SLACK, widest));
        if (toPixels.a * split.reach + toPixels.tx + SLACK <= column)
            return std::max(static_cast<int>(column), 0);
    }
    return 0;
}

const Pixels& TextRasters::draw(const TextLayout& text, const Rectangle& window, const Matrix& toPixels, int width,
                                int height) {
    Kept* from = nullptr;
    int columns = 0;
    for (Kept& candidate : kept)
        if (const int same = sameColumns(candidate, text, window, toPixels, width, height); same > columns) {
            from = &candidate;
            columns = same;
        }

    Pixels pixels(width, height);
    if (from)
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels.row(y), from->pixels.row(y), static_cast<std::size_t>(columns) * sizeof(std::uint32_t));
    if (columns < width) {
        const CairoContext cairo = drawingInto(pixels);
        cairo_rectangle(cairo.get(), columns, 0, width - columns, height);
        cairo_clip(cairo.get());
        const cairo_matrix_t converted = toCairo(toPixels);
        cairo_set_matrix(cairo.get(), &converted);
        // The letters that end left of the clip add nothing to it.
        if (columns == 0)
            text.draw(cairo.get(), window);
        else
            text.drawRightOf(cairo.get(), window, (columns - 1 - toPixels.tx) / toPixels.a);
    }
    filledFrom = columns;

    std::shared_ptr<const TextLayout> shared = text.weak_from_this().lock();
    if (!shared || text.lines().size() != 1 || width * height > LARGEST_KEPT) {
        scratch = std::move(pixels);
        return scratch;
    }
    if (!from && kept.size() < PICTURES_KEPT)
        from = &kept.emplace_back();
    else if (!from)
        from = &*std::ranges::min_element(kept, {}, &Kept::lastUse);
    *from = {std::move(shared), window, toPixels, std::move(pixels), ++uses};
    return from->pixels;
}

} // namespace ks::inline platform
