/*
 * Measures how strongly edges are smoothed at each stage quality, on the GPU canvas and when
 * drawing into a bitmap. White art on black is drawn, and pixels of a middling grey are counted as
 * smoothed edge. The counts at low, medium and high quality are then compared with each other, and
 * the two canvases pixel by pixel. A last test enlarges a tiny bitmap to see that its own
 * smoothing setting, not the stage's quality, decides whether its pixels blend.
 */
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/sprites/SpriteLayer.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

constexpr Rgb BLACK = 0x000000, WHITE = 0xFFFFFF;
constexpr int AREA = 200;

/// White edges that slant every way, a filled triangle and a thick line, on black.
std::shared_ptr<Shape> slantedArt() {
    auto shape = make<Shape>();
    Graphics& pen = shape->graphics();
    pen.beginFill(WHITE);
    pen.drawPolygon(std::vector<Point>{{10.3, 10.1}, {150.2, 40.7}, {60.6, 170.3}});
    pen.endFill();
    pen.lineStyle(3.4, WHITE);
    pen.moveTo(20.2, 185.6);
    pen.lineTo(190.7, 120.3);
    return shape;
}

/// Pixels that are neither the white art nor the black ground: its smoothed edges.
int softPixels(const BitmapData& picture) {
    // Green values of 7 to 248 count as soft; a little rounding near black or white does not. One
    // channel is enough because the art is grey throughout.
    constexpr int HARD = 6;
    int soft = 0;
    for (int y = 0; y < AREA; ++y)
        for (int x = 0; x < AREA; ++x) {
            const int green = greenOf(picture.getPixel(x, y));
            soft += green > HARD && green < 255 - HARD;
        }
    return soft;
}

// Edge pixels may differ somewhat between two rasterizers, so a pixel counts only when its green
// is more than 110 apart.
int differingPixels(const BitmapData& a, const BitmapData& b) {
    int differing = 0;
    for (int y = 0; y < AREA; ++y)
        for (int x = 0; x < AREA; ++x)
            differing += std::abs(greenOf(a.getPixel(x, y)) - greenOf(b.getPixel(x, y))) > 110;
    return differing;
}

struct Softness {
    int low, medium, high;
};

void expectLessSmoothingAtLowerQualities(const Softness& soft, std::string_view what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(soft.low, 0) << "low quality draws hard edges";
    // Over a few hundred pixels of edges, full smoothing softens nearly every pixel that an edge crosses.
    EXPECT_GT(soft.high, 400);
    // With 400 soft pixels at high quality, medium must have between 101 and 299: clearly
    // smoothed, yet clearly less.
    EXPECT_GT(soft.medium, soft.high / 4);
    EXPECT_LT(soft.medium, soft.high * 3 / 4);
}

TEST(DrawingQuality, VectorArtIsSmoothedLessAtEachLowerQualityOnTheStageInItsLayersAndInTheSpriteLayer) {
    enum class Place { Stage, Layer, SpriteLayer };
    for (const Place place : {Place::Stage, Place::Layer, Place::SpriteLayer}) {
        // The runtime comes first in each round, since the current stage is asked for right after
        // it, and each place gets its own.
        Runtime runtime;
        Stage& stage = Stage::current();
        const auto art = slantedArt();
        std::shared_ptr<SpriteLayer> sprites;
        if (place == Place::SpriteLayer) {
            sprites = make<SpriteLayer>(Rectangle{0, 0, AREA, AREA});
            sprites->root().addChild(art);
            sprites->start();
        } else {
            // As a layer it is drawn apart and kept, and the kept picture must not outlive a change of quality.
            stage.addChild(art)->setBlendMode(place == Place::Layer ? BlendMode::Layer : BlendMode::Normal);
        }
        runtime.advance(1);

        Softness onScreen{}, inMemory{};
        // High comes first and medium after low, so quality both falls and rises on one stage. A
        // picture kept from the previous round would give the wrong count.
        for (const auto [quality, screen, memory] :
             {std::tuple{StageQuality::High, &onScreen.high, &inMemory.high},
              std::tuple{StageQuality::Low, &onScreen.low, &inMemory.low},
              std::tuple{StageQuality::Medium, &onScreen.medium, &inMemory.medium}}) {
            stage.setQuality(quality);
            const auto gpu = Host::current().screenshot();
            *screen = softPixels(*gpu);
            // The sprite layer is judged on the GPU alone, so its counts in memory stay zero and
            // are not checked below.
            if (place == Place::SpriteLayer)
                continue;
            BitmapData cpu(AREA, AREA, false, BLACK, 1);
            cpu.draw(stage, {.quality = quality});
            *memory = softPixels(cpu);
            EXPECT_LE(differingPixels(*gpu, cpu), 30) << "the two canvases draw alike at each quality";
        }
        // Indexed by the value of Place, so the names must keep the order of that enum.
        const char* names[] = {"stage", "layer", "sprite layer"};
        expectLessSmoothingAtLowerQualities(onScreen, fmt::format("{} on the GPU", names[static_cast<int>(place)]));
        if (place != Place::SpriteLayer)
            expectLessSmoothingAtLowerQualities(inMemory,
                                                fmt::format("{} in a bitmap", names[static_cast<int>(place)]));
    }
}

TEST(DrawingQuality, ABitmapIsDrawnIntoAtHighQualityUnlessToldOtherwise) {
    Runtime runtime;
    Stage& stage = Stage::current();
    stage.addChild(slantedArt());
    // What is drawn into a bitmap stays in it, whatever the stage's quality is later.
    stage.setQuality(StageQuality::Low);
    // No quality is passed to the drawing, so the count must reach that of high quality although
    // the stage is set to low.
    BitmapData cpu(AREA, AREA, false, BLACK, 1);
    cpu.draw(stage);
    EXPECT_GT(softPixels(cpu), 400);
}

TEST(DrawingQuality, ABitmapWithoutSmoothingShowsItsPixelsAsTheyAreAtEveryQuality) {
    // Red on the left half, blue on the right, drawn ten times as large.
    const auto halves = std::make_shared<BitmapData>(2, 2, true, 0xFF0000FF, 1);
    halves->fillRect({0, 0, 1, 2}, 0xFFFF0000);
    struct Case {
        bool smoothing;
        StageQuality quality;
    };
    for (const auto [smoothing, quality] : {Case{true, StageQuality::High}, Case{true, StageQuality::Low},
                                            Case{false, StageQuality::High}, Case{false, StageQuality::Low}}) {
        Runtime runtime;
        Stage& stage = Stage::current();
        stage.setQuality(quality);
        const auto bitmap = stage.addChild(make<Bitmap>(halves));
        bitmap->setSmoothing(smoothing);
        bitmap->setScale(10);
        // Each source pixel becomes ten wide, so the border between red and blue falls at 10.5,
        // inside pixel 10. The probes at 9 and 11 lie wholly on either side of it.
        bitmap->setPosition(0.5, 0);

        BitmapData cpu(AREA, AREA, false, BLACK, 1);
        cpu.draw(stage, {.quality = quality});
        for (const auto& [picture, canvas] :
             {std::pair{Host::current().screenshot(), "GPU"}, std::pair{std::make_shared<BitmapData>(cpu), "bitmap"}}) {
            const Rgb beside = picture->getPixel(9, 10), across = picture->getPixel(11, 10);
            SCOPED_TRACE(fmt::format("{}, smoothing {}, quality {}", canvas, smoothing, static_cast<int>(quality)));
            // Pixel 9 has its centre at 9.5, which is 0.9 in source pixels, so linear blending
            // between the centres at 0.5 and 1.5 gives about 40 percent blue, or 102.
            if (smoothing) {
                EXPECT_GT(blueOf(beside), 40) << "smoothed, red runs into blue";
                EXPECT_GT(redOf(across), 40);
            } else {
                EXPECT_EQ(beside, 0xFF0000u);
                EXPECT_EQ(across, 0x0000FFu);
            }
        }
    }
}

} // namespace
} // namespace ks::test
