/*
 * Draws small scenes and compares chosen pixels with colours worked out by hand. Most tests build
 * a scene on the stage and call expectPicture, which reads the GPU's screenshot and then a bitmap
 * that the same stage was drawn into, so both canvases have to agree with the expected values.
 * Some also count draw calls, to show that a picture was kept or that sprites were batched; that
 * count belongs to what was drawn last, so it is read right after the pictures. Window scaling,
 * sprite layers and buffer refills are checked on the GPU alone.
 */
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/sprites/ImageClip.h"
#include "platform/sprites/Patch.h"
#include "platform/sprites/QuadBatch.h"
#include "platform/sprites/SpriteLayer.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

constexpr Rgb BLACK = 0x000000, WHITE = 0xFFFFFF, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;
// The largest gap allowed in any one channel, which leaves room for rounding in blends and
// gradients.
constexpr int TOLERANCE = 4;

struct Probe {
    int x, y;
    Rgb color;
};

// The worst channel counts, not the sum, so an error in one channel cannot hide behind two that
// match.
int difference(Rgb a, Rgb b) {
    return std::max(
        {std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)), std::abs(blueOf(a) - blueOf(b))});
}

void expectColors(const BitmapData& picture, const std::vector<Probe>& probes, std::string_view what) {
    for (const auto [x, y, color] : probes)
        EXPECT_LE(difference(picture.getPixel(x, y), color), TOLERANCE)
            << fmt::format("{} at {}, {}: {:06X} instead of {:06X}", what, x, y, picture.getPixel(x, y), color);
}

std::shared_ptr<Sprite> box(const Rectangle& area, Rgb color, double alpha = 1) {
    auto sprite = make<Sprite>();
    sprite->graphics().beginFill(color, alpha);
    sprite->graphics().drawRect(area);
    sprite->graphics().endFill();
    return sprite;
}

/// Red on the left, blue on the right.
std::shared_ptr<BitmapData> halves(int width, int height) {
    auto bitmap = std::make_shared<BitmapData>(width, height, true, 0xFF0000FF);
    // The heights are made double because braces do not allow an int variable to narrow into one.
    bitmap->fillRect({0, 0, width / 2.0, height * 1.0}, 0xFFFF0000);
    return bitmap;
}

/// Every picture is checked twice: drawn by the GPU and drawn into a bitmap.
class Drawing : public testing::Test {
protected:
    std::shared_ptr<BitmapData> inMemory() {
        auto picture = std::make_shared<BitmapData>(200, 200, false, BLACK, 1);
        picture->draw(stage);
        return picture;
    }

    void expectPicture(const std::vector<Probe>& probes) {
        expectColors(*Host::current().screenshot(), probes, "GPU");
        expectColors(*inMemory(), probes, "bitmap");
    }

    // Asks the renderer for its count without drawing anything, so a screenshot has to come first.
    size_t drawCalls() { return service<OffscreenRenderer>().renderer().drawCalls(); }

    // Declared before the stage because members are initialized in this order, and the stage is
    // looked up once the runtime exists.
    Runtime runtime;
    Stage& stage = Stage::current();
};

TEST_F(Drawing, TransformsAndColourAreInherited) {
    const auto outer = stage.addChild(make<Sprite>());
    outer->setPosition(100, 20);
    // A quarter turn sends a child's point (x, y) to (100 - y, 20 + x). The inner box, 40 by 20
    // once scaled, therefore covers x 80 to 100 and y 20 to 60.
    outer->setRotation(90);
    outer->setColorTransform({.redMultiplier = 0.5, .greenOffset = 64});
    const auto inner = outer->addChild(box({0, 0, 10, 10}, RED));
    inner->setScale(4, 2);
    // The child's change applies first: red FF0000 becomes FF00C8, then the parent halves the red
    // and adds 64 to green, giving 8040C8.
    inner->setColorTransform({.blueOffset = 200});
    const auto picture = outer->addChild(make<Bitmap>(halves(40, 20)));
    picture->setY(40);
    // The parent's colour change comes before the fade: red turns into 804000, and half of that
    // over black is 402000.
    picture->setAlpha(0.5);
    outer->addChild(box({0, 0, 90, 90}, WHITE))->setVisible(false);

    expectPicture({{80, 20, 0x8040C8},
                   {99, 59, 0x8040C8},
                   {79, 30, BLACK},
                   {90, 60, BLACK},
                   {50, 30, 0x402000},
                   {50, 50, 0x002080}});
}

TEST_F(Drawing, AnAlphaOffsetPaintsAClearFill) {
    const auto button = stage.addChild(box({0, 0, 10, 10}, GREEN, 0));
    expectPicture({{5, 5, BLACK}});
    // The fill's colour has to be kept even at alpha 0, as the offset of 255 makes it fully
    // visible later.
    button->setColorTransform({.alphaOffset = 255});
    expectPicture({{5, 5, GREEN}});
    button->setBlendMode(BlendMode::Layer);
    expectPicture({{5, 5, GREEN}});
}

TEST_F(Drawing, BlendModesCombineWithTheBackdrop) {
    // Worked out per channel with the backdrop 40C080. Add gives 40+80=C0, C0+40 capped at FF and
    // 80+20=A0. Subtract takes the top from the backdrop and stops at 0. Overlay doubles the
    // product where the backdrop is dark, 40, and works on the inverted values where it is bright,
    // A1 and 21.
    const struct {
        BlendMode mode;
        Rgb result;
    } cases[] = {{BlendMode::Normal, 0x804020},   {BlendMode::Add, 0xC0FFA0},    {BlendMode::Subtract, 0x008060},
                 {BlendMode::Multiply, 0x203010}, {BlendMode::Screen, 0xA0D090}, {BlendMode::Overlay, 0x40A121}};
    stage.addChild(box({0, 0, 50, 50}, 0x40C080));
    const auto top = stage.addChild(box({10, 10, 20, 20}, 0x804020));
    // In the second round a child of the same colour covers the box. The results must not change,
    // so the two are joined first and blended with the backdrop once; adding each in turn would
    // count the colour twice.
    for (const bool grouped : {false, true}) {
        if (grouped)
            top->addChild(box({10, 10, 20, 20}, 0x804020));
        for (const auto [mode, result] : cases) {
            SCOPED_TRACE(fmt::format("mode {}, grouped {}", static_cast<int>(mode), grouped));
            top->setBlendMode(mode);
            expectPicture({{20, 20, result}, {9, 9, 0x40C080}});
        }
    }
}

TEST_F(Drawing, ALayerFadesAsOneAndHoldsItsChildrensBlends) {
    stage.addChild(box({0, 0, 100, 20}, GREEN));
    const auto layer = stage.addChild(box({0, 0, 80, 20}, RED));
    layer->setBlendMode(BlendMode::Layer);
    layer->addChild(box({0, 0, 20, 20}, BLUE));
    // Erase cuts a hole in the layer alone, so the green behind it shows at x 30.
    layer->addChild(box({20, 0, 20, 20}, WHITE))->setBlendMode(BlendMode::Erase);
    // Half alpha leaves the layer's red at half strength here, and over green that makes 807F00.
    layer->addChild(box({40, 0, 20, 20}, WHITE, 0.5))->setBlendMode(BlendMode::Alpha);
    // The layer is still clear at x 80 to 100, so there is nothing to multiply with and the blue
    // stays blue. Multiplied with the green on the stage it would turn black.
    layer->addChild(box({80, 0, 20, 20}, BLUE))->setBlendMode(BlendMode::Multiply);
    expectPicture({{10, 10, BLUE}, {30, 10, GREEN}, {50, 10, 0x807F00}, {70, 10, RED}, {90, 10, BLUE}});
    // The finished layer fades as one picture: blue over green gives 007F80, with no trace of the
    // red that lies under the blue.
    layer->setAlpha(0.5);
    expectPicture({{10, 10, 0x007F80}});
}

TEST_F(Drawing, Filters) {
    ColorMatrixFilter swap;
    // Four rows of five, for red, green, blue and alpha, each ending in an offset. Red becomes 0,
    // green 64, blue takes the old red and alpha stays, so FF0000 turns into 0040FF.
    swap.matrix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 64, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    // The square covers 20 to 60 both ways, so the probes sit just inside and just outside its
    // edges. The blur is horizontal only and leaves the row above black; the shadow at 90 degrees
    // falls 10 down, onto y 60 to 70.
    const struct {
        const char* name;
        Filter filter;
        std::vector<Probe> probes;
    } cases[] = {
        {"blur", BlurFilter{8, 0}, {{19, 40, 0x700000}, {22, 40, 0xCF0000}, {40, 19, BLACK}}},
        {"glow",
         GlowFilter{.color = GREEN, .strength = 10},
         {{18, 40, GREEN}, {40, 61, GREEN}, {15, 40, BLACK}, {21, 40, RED}}},
        {"inner glow",
         GlowFilter{.color = GREEN, .strength = 10, .inner = true},
         {{18, 40, BLACK}, {21, 40, GREEN}, {40, 40, RED}}},
        {"knockout", GlowFilter{.color = GREEN, .strength = 10, .knockout = true}, {{18, 40, GREEN}, {40, 40, BLACK}}},
        {"shadow", DropShadowFilter{10, 90, BLUE, 0.5}, {{40, 65, 0x000080}, {40, 55, RED}, {40, 15, BLACK}}},
        {"inset without its fill",
         DropShadowFilter{.distance = 10, .angle = 0, .color = BLUE, .inner = true, .hideObject = true},
         {{24, 40, BLUE}, {50, 40, BLACK}, {65, 40, BLACK}}},
        {"colour matrix", swap, {{40, 40, 0x0040FF}, {18, 40, BLACK}}},
    };
    const auto square = stage.addChild(box({20, 20, 40, 40}, RED));
    for (const auto& [name, filter, probes] : cases) {
        SCOPED_TRACE(name);
        // Sets the whole list, so the filter of the previous case is gone.
        square->setFilters({filter});
        expectPicture(probes);
    }
}

TEST_F(Drawing, AFilteredGroupIsKeptWhileItMovesAndRedrawnWhenAnythingInItChanges) {
    const auto group = stage.addChild(make<Sprite>());
    group->setFilters({GlowFilter{}});
    const auto bitmap = halves(20, 20);
    const auto child = group->addChild(make<Bitmap>(bitmap));
    expectPicture({{15, 10, BLUE}});

    // A part of a pixel is included in the move, and still the kept picture is to be used.
    group->setPosition(30.3, 0);
    expectPicture({{45, 10, BLUE}});
    // One call means that the finished picture was placed as it was; filtering the group again
    // would take more.
    EXPECT_EQ(drawCalls(), 1u);

    // Changes the pixels behind the child without touching any display object, so the kept picture
    // has to notice the bitmap's own change.
    bitmap->fillRect(bitmap->rect(), 0xFF00FF00);
    expectPicture({{45, 10, GREEN}});
    child->setColorTransform(ColorTransform::tint(WHITE));
    expectPicture({{45, 10, WHITE}});
}

TEST_F(Drawing, AFilteredDrawingIsKeptWhenTheSameIsDrawnAgain) {
    const auto shape = stage.addChild(make<Shape>());
    // The glow is invisible; it is there so that the shape is drawn apart and its picture kept.
    shape->setFilters({GlowFilter{.alpha = 0}});
    // The notch is the depth of the middle point of the top edge: at 0 the shape is a plain
    // square, at 20 a wedge is cut out that contains the probe at (20, 5).
    const auto redraw = [&](Rgb color, double notch) {
        shape->graphics().clear();
        shape->graphics().beginFill(color);
        shape->graphics().drawPolygon(std::vector<Point>{{0, 0}, {20, notch}, {40, 0}, {40, 40}, {0, 40}});
    };
    redraw(RED, 0);
    expectPicture({{20, 5, RED}});
    // The commands are cleared and given again, yet they are equal, so the kept picture must be
    // found by content.
    redraw(RED, 0);
    expectPicture({{20, 5, RED}});
    EXPECT_EQ(drawCalls(), 1u);
    redraw(BLUE, 0);
    expectPicture({{20, 5, BLUE}});
    // The colour stays and only a point moves, so the outline must count in the comparison too.
    redraw(BLUE, 20);
    expectPicture({{20, 5, BLACK}});
}

TEST_F(Drawing, ScrollRectanglesAndMasksClip) {
    const auto scrolled = stage.addChild(make<Bitmap>(halves(100, 100)));
    // The rectangle's corner moves to the object's origin: source column 40 shows at x 0, and the
    // border between red and blue, at column 50, shows at x 10.
    scrolled->setScrollRect(Rectangle{40, 0, 20, 20});
    expectPicture({{5, 5, RED}, {15, 19, BLUE}, {20, 5, BLACK}, {5, 20, BLACK}});
    scrolled->setPosition(50, 0);
    // The clip turns with the object. The point (39, 3) lies within the bounds of the turned
    // square but outside the square itself, so clipping to the bounds would show colour there.
    scrolled->setRotation(45);
    expectPicture({{50, 5, RED}, {39, 3, BLACK}});

    stage.removeChildren();
    const auto masked = stage.addChild(box({0, 0, 100, 100}, GREEN));
    const auto mask = stage.addChild(box({10, 10, 20, 20}, WHITE));
    // The mask stands on the stage but is not painted itself: inside it the green shows, not its
    // white.
    masked->setMask(mask);
    expectPicture({{10, 10, GREEN}, {9, 10, BLACK}, {30, 29, BLACK}});
    mask->graphics().clear();
    // A clear fill masks as well as a solid one, as only the shape counts. The point (33, 33) is
    // inside the circle's bounds but about 23 from its centre, beyond the radius of 20.
    mask->graphics().beginFill(WHITE, 0);
    mask->graphics().drawCircle(50, 50, 20);
    expectPicture({{50, 50, GREEN}, {33, 33, BLACK}});
}

TEST_F(Drawing, GradientsPatternsAndMappedTriangles) {
    Graphics& pen = stage.addChild(make<Shape>())->graphics();
    const std::vector<GradientStop> stops{{0, RED}, {1, BLUE}};
    // With a width of 101 the centre of pixel 50, at 50.5, is exactly halfway. Past the end the
    // last colour goes on, so x 140 is blue.
    pen.beginFill(GradientPaint{GradientPaint::Kind::Linear, stops, GradientPaint::fitting({0, 0, 101, 10})});
    pen.drawRect(0, 0, 150, 10);
    // The tiles repeat every 20 pixels and start at 10, so x 5 is column 15 of the tile before,
    // which is blue, and x 95 is column 5, which is red.
    pen.beginBitmapFill(halves(20, 10), Matrix::translation(10, 0));
    pen.drawRect(0, 20, 100, 10);
    pen.beginBitmapFill(halves(20, 10));
    // The texture runs from 0 to 2 over 160 pixels, so it repeats after 80: red up to 40, blue up
    // to 80, then red again.
    pen.drawTriangles(std::vector<Point>{{0, 40}, {160, 40}, {0, 80}}, {}, std::vector<Point>{{0, 0}, {2, 0}, {0, 1}});
    pen.endFill();
    pen.lineStyle(6);
    // The box puts the centre at (0.5, 100.5) with a radius of 100, so pixel 50 on the line is
    // halfway between the colours.
    pen.linePaint(GradientPaint{GradientPaint::Kind::Radial, stops, GradientPaint::fitting({-99.5, 0.5, 200, 200})});
    pen.moveTo(0, 100);
    pen.lineTo(150, 100);

    expectPicture({{0, 5, RED},
                   {50, 5, 0x80007F},
                   {140, 5, BLUE},
                   {5, 25, BLUE},
                   {95, 25, RED},
                   {20, 42, RED},
                   {60, 42, BLUE},
                   {100, 42, RED},
                   {100, 70, BLACK},
                   {50, 100, 0x80007F},
                   {50, 104, BLACK}});
}

TEST_F(Drawing, MeshesMatchCairoOnAwkwardOutlines) {
    Graphics& pen = stage.addChild(make<Shape>())->graphics();
    pen.beginFill(WHITE, 0.8);
    // A star that crosses itself. Its middle is wound around twice and stays empty, while a point
    // of it shows white at 0.8, which is CC.
    pen.drawPolygon(std::vector<Point>{{50, 5}, {75, 85}, {8, 35}, {92, 35}, {25, 85}});
    pen.beginFill(WHITE);
    pen.drawCircle(150, 45, 40);
    // Drawn within the same fill as the circle, so it cuts a hole in it instead of covering it.
    pen.drawRect(130, 30, 30, 20);
    pen.beginFill(WHITE);
    pen.drawPolygon(std::vector<Point>{{5, 195}, {5, 160}, {30, 185}, {60, 150}, {70, 190}, {95, 170}, {95, 195}});
    pen.endFill();
    for (const auto join : {LineStyle::Join::Round, LineStyle::Join::Miter, LineStyle::Join::Bevel}) {
        const double x = 15 + 60 * static_cast<int>(join);
        // The join's number picks the cap as well, so each round tests a pair. The paint is half
        // clear: where the strokes meet at the corner, a second coat would be brighter than the
        // expected 808080.
        pen.lineStyle(
            {.thickness = 9, .paint = SolidPaint{WHITE, 0.5}, .cap = static_cast<LineStyle::Cap>(join), .join = join});
        pen.moveTo(x, 135);
        pen.lineTo(x + 15, 105);
        pen.lineTo(x + 30, 135);
        pen.lineTo(x + 42, 115);
    }
    pen.lineStyle(0, WHITE);
    pen.drawCircle(150, 172, 22);

    const auto gpu = Host::current().screenshot(), cpu = inMemory();
    // Counts only pixels that differ strongly, since the two canvases may smooth an edge
    // differently.
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            wrong += difference(gpu->getPixel(x, y), cpu->getPixel(x, y)) > 110;
    // The edges of a crossed outline are not smoothed everywhere.
    EXPECT_LE(wrong, 50);
    expectPicture({{50, 45, BLACK}, {50, 25, 0xCCCCCC}, {145, 40, BLACK}, {150, 70, WHITE}, {30, 106, 0x808080}});
}

TEST_F(Drawing, TextIsInkedInItsColoursAndClippedToItsBox) {
    const auto field = stage.addChild(make<TextField>(TextFormat{.font = "Verdana", .size = 60, .color = RED}));
    field->setSize(100, 80);
    field->setBackground(WHITE);
    // The first block takes its red from the format and the next two are blue. The box is 100
    // wide, so the text must stop before x 105, and the background shows below the ink at y 78.
    field->setHtmlText("\u2588<font color=\"#0000FF\">\u2588\u2588</font>");
    expectPicture({{20, 35, RED}, {70, 35, BLUE}, {105, 35, BLACK}, {20, 78, WHITE}});
}

TEST_F(Drawing, FieldsOfOneTextShareItsLayoutAndLookAsIfLaidOutAloneAndAChangedTextIsLaidOutAnew) {
    const auto scoreAt = [&](Point place) {
        const auto field = stage.addChild(make<TextField>(TextFormat{.font = "Cardo", .size = 30, .color = WHITE}));
        field->setFilters({GlowFilter{.color = RED}});
        field->setPosition(place.x, place.y);
        field->setText("+2750 shared");
        return field;
    };
    // Walks the size of the first picture, so both must be equally large. It names the first pixel
    // that differs.
    const auto samePixels = [](const BitmapData& a, const BitmapData& b) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.getPixel32(x, y) != b.getPixel32(x, y))
                    return testing::AssertionFailure() << "they differ at " << x << ", " << y;
        return testing::AssertionSuccess();
    };

    // The first is laid out for itself, so its pictures are what the text looks like without sharing.
    const auto first = scoreAt({10.25, 20.5});
    const auto alone = Host::current().screenshot();
    const auto aloneInMemory = inMemory();
    // The field leaves the stage but is still held here, so its layout stays alive for the second
    // field to share.
    stage.removeChild(first);
    const auto second = scoreAt({10.25, 20.5});
    EXPECT_EQ(&second->layout(), &first->layout());
    EXPECT_TRUE(samePixels(*Host::current().screenshot(), *alone));
    EXPECT_TRUE(samePixels(*inMemory(), *aloneInMemory));

    // Only the field that changed may get a new layout; the first must keep both its layout and
    // its text.
    second->setText("+2751 shared");
    EXPECT_NE(&second->layout(), &first->layout());
    EXPECT_FALSE(samePixels(*Host::current().screenshot(), *alone));
    EXPECT_FALSE(samePixels(*inMemory(), *aloneInMemory));
    EXPECT_EQ(first->text(), "+2750 shared");
}

TEST_F(Drawing, AlphaBlendingIntoABitmapCutsAwayAllThatIsNotCovered) {
    const auto piece = halves(20, 20);
    // The box lands on x 12 to 17 and y 0 to 5. This mode multiplies the target's alpha by the
    // source's, which is 0 outside the box, so the rest of the piece is cleared too.
    piece->draw(*box({0, 0, 5, 5}, WHITE), {.matrix = Matrix::translation(12, 0), .blendMode = BlendMode::Alpha});
    EXPECT_EQ(piece->getPixel32(14, 2), 0xFF0000FFu);
    EXPECT_EQ(piece->getPixel32(2, 15), 0u);
}

TEST_F(Drawing, TheStageIsScaledAndCentredOverSpriteLayersInTheirViewports) {
    const auto layer = make<SpriteLayer>(Rectangle{0, 35, 100, 100});
    layer->root().addChild(box({-50, -50, 500, 500}, RED));
    layer->root().addChild(box({0, 0, 10, 10}, BLUE));
    stage.addChild(box({-50, 60, 70, 10}, GREEN));
    layer->start();
    // Starting does not bring the context at once, so a frame has to pass before the layer is
    // looked at.
    EXPECT_FALSE(SpriteLayer::hasContext());
    runtime.advance(1);

    // The scale is 2 with bars of 100 at each side. The viewport therefore covers x 100 to 300 and
    // y 70 to 270, and the blue box of 10 ends at x 120.
    Host::current().resize({2 * Stage::WIDTH + 200, 2 * Stage::HEIGHT});
    expectColors(
        *Host::current().screenshot(),
        {{100, 69, BLACK}, {100, 70, BLUE}, {120, 70, RED}, {300, 100, BLACK}, {100, 130, GREEN}, {99, 130, BLACK}},
        "window");
    // Narrower than the stage: bars above and below, and the layer keeps to the stage, not to the window's height.
    Host::current().resize({Stage::WIDTH, 3 * Stage::HEIGHT});
    const int top = Stage::HEIGHT;
    expectColors(*Host::current().screenshot(),
                 {{5, top + 34, BLACK},
                  {5, top + 36, BLUE},
                  {20, top + 36, RED},
                  {99, top + 134, RED},
                  {101, top + 134, BLACK},
                  {99, top + 136, BLACK},
                  {5, top + 65, GREEN}},
                 "narrow window");
    // Read back in the layer's own units from the viewport's corner, without the window's scale
    // and without the stage that lies above it.
    BitmapData readBack(20, 20, false);
    layer->drawToBitmapData(readBack);
    expectColors(readBack, {{9, 9, BLUE}, {10, 10, RED}}, "read back");

    bool lost = false;
    layer->onContextLost.add(unowned([&] { lost = true; }));
    SpriteLayer::loseContext();
    EXPECT_TRUE(lost);
    expectColors(*Host::current().screenshot(), {{120, 70, BLACK}}, "lost");
}

TEST_F(Drawing, SpritesAndParticlesOfOneAtlasShareADrawCall) {
    const Texture atlas = halves(40, 20);
    for (int i = 0; i < 50; ++i) {
        const auto image = stage.addChild(make<Image>(atlas.part({i % 2 * 20.0, 0, 20, 20})));
        image->centrePivot();
        // The pivot is the centre, so whatever the angle, the middle of each image stays at (20,
        // 20). The last one, number 49, is odd and shows the blue part.
        image->setPosition(20, 20);
        image->setRadians(i);
    }
    const auto particles = stage.addChild(make<QuadBatch>(atlas.part({0, 0, 20, 20})));
    // At scale 2 the quad of 20 is 40 wide and covers 80 to 120, which puts x 82 inside and x 78
    // outside. Its colour multiplies the red of the atlas down to 800000.
    particles->quads = {{.position = {100, 100}, .scale = 2, .color = 0x800000}};
    expectPicture({{20, 20, BLUE}, {82, 82, 0x800000}, {78, 100, BLACK}});
    EXPECT_EQ(drawCalls(), 1u);
}

TEST_F(Drawing, APatchShowsItsOutlineOfItsSourceAndSharesTheSourcesDrawCall) {
    const Texture atlas = halves(40, 20);
    const auto whole = stage.addChild(make<Image>(atlas.part({0, 0, 20, 20})));
    whole->setPosition(150, 20);
    // A triangle across both halves of the source, turned a quarter about its corner at (10, 0).
    const std::vector<Point> outline{{10, 0}, {40, 0}, {10, 20}};
    // Made from the same bitmap as the image above, which is what lets both go into one draw call.
    const auto patch = stage.addChild(make<Patch>(atlas.bitmap, outline, Point{10, 0}));
    patch->setPosition(100, 100);
    patch->setScale(2);
    patch->setRotation(90);
    // The red part lies at y 100 to 120 and the blue part below it, down to 160; the triangle narrows to the left.
    expectPicture({{160, 30, RED},
                   {90, 110, RED},
                   {70, 105, RED},
                   {95, 150, BLUE},
                   {65, 150, BLACK},
                   {90, 155, BLACK},
                   {105, 110, BLACK}});
    EXPECT_EQ(drawCalls(), 1u);
}

TEST_F(Drawing, PicturesStayWholeWhileTheirVerticesRefillTheBufferAtEveryOffset) {
    // Two batches of one atlas with a shape between them, more than the vertex buffer holds over a few frames.
    const Texture atlas = halves(40, 20);
    const auto addImages = [&](double x, int part) {
        for (int i = 0; i < 5000; ++i)
            stage.addChild(make<Image>(atlas.part({part * 20.0, 0, 20, 20})))->setPosition(x, 20 + i % 7);
    };
    // The shape between the two groups has to be drawn in its place, so they cannot become one
    // batch. Each holds 5000 images, about 20,000 corners.
    addImages(10, 0);
    stage.addChild(box({60, 100, 20, 20}, GREEN));
    addImages(150, 1);
    const auto mover = stage.addChild(box({0, 0, 10, 10}, WHITE));
    for (int frame = 0; frame < 5; ++frame) {
        // The white box comes last in the order and moves every frame, so it shows whether the end
        // of each frame's vertices arrived.
        mover->setPosition(frame * 20, 180);
        expectColors(*Host::current().screenshot(),
                     {{15, 30, RED}, {160, 30, BLUE}, {70, 110, GREEN}, {frame * 20 + 5, 185, WHITE}, {100, 60, BLACK}},
                     fmt::format("frame {}", frame));
    }
}

TEST(ImageClip, LoopsOrRestsOnItsLastFrame) {
    Runtime runtime;
    // The pictures have widths 1, 2 and 3, so the width tells which frame is shown. At ten frames
    // a second, 0.45 seconds reach frame 4, which wraps around to 1.
    const auto clip = make<ImageClip>(std::vector<Texture>{halves(1, 1), halves(2, 2), halves(3, 3)}, 10);
    clip->advanceTime(0.45);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->setLoop(false);
    clip->advanceTime(5);
    EXPECT_TRUE(clip->isComplete());
    EXPECT_EQ(clip->width(), 3);
}

} // namespace
} // namespace ks::test
