// The rolling score of a level's HUD, drawn into pixels frame after frame as it counts up.

#include "platform/core/Runtime.h"
#include "platform/render/TextRasters.h"
#include "platform/text/TextLayout.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace ks::bench {
namespace {

// A text ready to draw: toPixels moves the top left of its ink box to pixel (0, 0) of a picture of
// width by height.
struct Shown {
    std::shared_ptr<const TextLayout> layout;
    Matrix toPixels;
    int width = 0;
    int height = 0;
};

/// As the HUD eases its score towards the player's, and as the GPU canvas places the texts' pictures.
std::vector<Shown> countingScore() {
    const TextFormat format{.size = 30, .color = 0xFFFFFF, .bold = true};
    std::vector<Shown> frames;
    // Each frame closes 3% of the gap: 0, 17,400, 34,278 and so on. The steps shrink with the gap,
    // so the loop stops within 1 of the target, after some 436 frames.
    for (double score = 0, target = 580'000; score < target - 1; score += (target - score) * 0.03) {
        const auto whole = static_cast<long>(score);
        // Padding to three digits keeps the zeros, as in 34,078. One comma is enough below a
        // million.
        const std::string text =
            whole < 1000 ? fmt::format("score: {}", whole) : fmt::format("score: {},{:03}", whole / 1000, whole % 1000);
        auto layout = std::make_shared<const TextLayout>(RichText::plain(text), format, std::nullopt, false);
        const Matrix fromAnchor = Matrix::translation(0, -layout->lines().front().baseline);
        // The box is worked out here, before the layout is moved into the list.
        const PixelBox area = PixelBox::around(fromAnchor.transformBounds(layout->inkBounds()));
        frames.push_back({std::move(layout), fromAnchor.then(Matrix::translation(-area.left, -area.top)), area.width(),
                          area.height()});
    }
    return frames;
}

void drawScores(benchmark::State& state, bool keepingPictures) {
    Runtime runtime;
    const std::vector<Shown> frames = countingScore();
    const Rectangle window{-2, -38, 1000, 112};
    for (auto _ : state) {
        // Lives for one iteration, so a picture can carry over from one score to the next but not
        // from one run to the next.
        TextRasters kept;
        for (const Shown& frame : frames) {
            // Made for each frame in both modes, so its cost is in both figures.
            TextRasters fresh;
            TextRasters& rasters = keepingPictures ? kept : fresh;
            benchmark::DoNotOptimize(
                rasters.draw(*frame.layout, window, frame.toPixels, frame.width, frame.height).words.data());
        }
    }
    // An item is one score drawn, so the rate reads as scores per second, whatever the length of
    // the list.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frames.size()));
}

void scoreDrawnWhole(benchmark::State& state) {
    drawScores(state, false);
}
BENCHMARK(scoreDrawnWhole)->Unit(benchmark::kMillisecond);

void scoreDrawnFromItsLastPicture(benchmark::State& state) {
    drawScores(state, true);
}
BENCHMARK(scoreDrawnFromItsLastPicture)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ks::bench
