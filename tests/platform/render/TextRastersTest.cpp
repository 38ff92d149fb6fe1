/*
 * Checks that text rasters, which reuse the columns of an earlier picture when only the end of a
 * text changed, give exactly the pixels of a text drawn whole. A Shown describes a field, rasterOf
 * lays it out and finds its pixel box, and expectSamePixels draws it with the used rasters and
 * again with fresh ones. The column from which filling began, lastFilledFrom, tells how much was
 * reused: 0 means the whole picture was filled. It speaks of the latest drawing, so it has to be
 * read before the next.
 */
#include "platform/render/TextRasters.h"

#include "platform/text/TextLayout.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ks::test {
namespace {

const TextFormat SCORE{.size = 30, .color = 0xFFFFFF, .bold = true};
const Rectangle WIDE{-2, -38, 1000, 112};

// Everything but the text has a default, so a row of the table below names only what sets it
// apart.
struct Shown {
    std::string text;
    TextFormat format = SCORE;
    Rectangle window = WIDE;
    /// The field's scale and where its anchor falls within a pixel.
    Matrix placement;
    // Whether the text is read as HTML, which the rows with tags need.
    bool rich = false;
};

struct Raster {
    std::shared_ptr<const TextLayout> layout;
    Rectangle window;
    Matrix toPixels;
    PixelBox area;
};

/// As the GPU canvas draws a field: from its first baseline, within the box of its ink.
Raster rasterOf(const Shown& shown) {
    Raster raster{
        std::make_shared<const TextLayout>(shown.rich ? RichText::fromHtml(shown.text) : RichText::plain(shown.text),
                                           shown.format, std::nullopt, false),
        shown.window};
    // Moves the first baseline to y 0, then applies the field's scale and offset. Texts of
    // different height thus stay in place relative to each other.
    const Matrix fromAnchor = Matrix::translation(0, -raster.layout->lines().front().baseline).then(shown.placement);
    // The ink is cut to the window before it is scaled, and the box is widened to whole pixels.
    raster.area = PixelBox::around(fromAnchor.transformBounds(raster.layout->inkBounds().intersection(shown.window)));
    // Shifts the box's corner to (0, 0), where the picture's first pixel is.
    raster.toPixels = fromAnchor.then(Matrix::translation(-raster.area.left, -raster.area.top));
    return raster;
}

const Pixels& draw(TextRasters& rasters, const Raster& raster) {
    return rasters.draw(*raster.layout, raster.window, raster.toPixels, raster.area.width(), raster.area.height());
}

/// Drawn after `before` by the same `rasters`, against drawn whole by fresh ones.
void expectSamePixels(TextRasters& rasters, const Raster& raster, std::string_view what) {
    // Drawn before the fresh one, and by another object, so the reference stays valid while the
    // two are compared.
    const Pixels& cheap = draw(rasters, raster);
    TextRasters fresh;
    const Pixels& whole = draw(fresh, raster);
    // Proves that the picture compared against was really filled from its first column.
    ASSERT_EQ(fresh.lastFilledFrom(), 0);
    ASSERT_EQ(cheap.width, whole.width) << what;
    ASSERT_EQ(cheap.height, whole.height) << what;
    // Counted first and reported once, so a bad picture gives one message rather than thousands.
    int wrong = 0;
    for (std::size_t i = 0; i < whole.words.size(); ++i)
        wrong += cheap.words[i] != whole.words[i];
    EXPECT_EQ(wrong, 0) << what << ": pixels that differ from the text drawn whole, filled from column "
                        << rasters.lastFilledFrom();
    // Unless the window cuts the text, the last column lies in the margin of the ink's box, where the edges that cover
    // nothing go down and back.
    if (raster.layout->inkBounds().right() <= raster.window.right())
        for (int y = 0; y < whole.height; ++y)
            ASSERT_EQ(whole.row(y)[whole.width - 1], 0u) << what << ": a mark in the margin, in row " << y;
}

TEST(TextRasters, AChangedTextHasThePixelsOfOneDrawnWholeAndOnlyItsChangedEndIsFilledAgain) {
    TextFormat red = SCORE;
    red.color = 0xFF0000;
    TextFormat plain = SCORE;
    plain.bold = false;
    TextFormat italic = SCORE;
    italic.italic = true;
    TextFormat underlined = SCORE;
    underlined.underline = true;
    TextFormat spaced = SCORE;
    spaced.letterSpacing = 3;
    const Matrix scaled = Matrix::scaling(1.5, 1.5);
    const Matrix halfway = Matrix::translation(0.5, 0.25);
    // Each row draws one text and then another with the same rasters. From "score: 1,234" to
    // "score: 1,235" all but the last digit can stay, so filling must start after column 0. A new
    // colour, scale or position within a pixel changes the letters at the start too, and then it
    // must start at 0.
    const struct {
        Shown before;
        Shown after;
        /// Whether the columns of its unchanged beginning are taken from the picture before.
        bool reused;
        const char* what;
    } changes[] = {
        {{"score: 1,234"}, {"score: 1,235"}, true, "a digit"},
        {{"score: 1,234"}, {"score: 1,934"}, true, "a digit in the middle"},
        {{"score: 999"}, {"score: 1,000"}, true, "a comma appearing"},
        {{"score: 12,345"}, {"score: 9,999"}, true, "shorter"},
        {{"score: 12,345"}, {"score: 12,34"}, true, "the last letter gone"},
        {{"score: 1,234"}, {"score: 1,234"}, true, "the same text in a new layout"},
        {{"score: 1,234", italic}, {"score: 1,277", italic}, true, "italic letters reaching back"},
        {{"score: 1,234", underlined}, {"score: 1,2"}, false, "underlined, then not"},
        {{"score: 1,234", underlined}, {"score: 1,29", underlined}, true, "underlined and shorter"},
        {{"score: 1,234", spaced}, {"score: 1,245", spaced}, true, "spaced letters"},
        {{"<u>score: 12</u>34", SCORE, WIDE, {}, true},
         {"<u>score: 1</u>234", SCORE, WIDE, {}, true},
         true,
         "an underline that ends sooner"},
        {{"score: 1,234", SCORE, WIDE, scaled}, {"score: 1,240", SCORE, WIDE, scaled}, true, "a scaled field"},
        {{"score: 1,234", SCORE, WIDE, halfway}, {"score: 1,235", SCORE, WIDE, halfway}, true, "between pixels"},
        {{"score: <font color='#FF0000'>1,234</font>", SCORE, WIDE, {}, true},
         {"score: <font color='#FF0000'>1,235</font>", SCORE, WIDE, {}, true},
         true,
         "a coloured span"},
        {{"score: 1,234"},
         {"score: <font color='#FF0000'>1,234</font>", SCORE, WIDE, {}, true},
         true,
         "a span coloured anew"},
        {{"score: 1,234", SCORE, {-2, -38, 120, 112}},
         {"score: 1,235", SCORE, {-2, -38, 110, 112}},
         true,
         "a field that clips its end, narrower"},
        {{"score: 1,234", SCORE, {-2, -38, 160, 112}},
         {"score: 12,345", SCORE, {-2, -38, 175, 112}},
         true,
         "a field that grows with its text"},
        {{"score: 1,234"}, {"score: 1,234", red}, false, "another colour"},
        {{"score: 1,234"}, {"score: 1,235", plain}, false, "another format"},
        {{"score: 1,234"}, {"score: 1,235", SCORE, {2, -38, 1000, 112}}, false, "a field that moved"},
        {{"score: 1,234"}, {"score: 1,235", SCORE, WIDE, halfway}, false, "a field that moved within a pixel"},
        {{"score: 1,234"}, {"score: 1,235", SCORE, WIDE, scaled}, false, "a field that grew"},
        {{"1,234 points"}, {"2,234 points"}, false, "the first letter"},
        {{"score: 1,234"}, {"score: 1,234<br>more", SCORE, WIDE, {}, true}, false, "a second line"},
    };
    for (const auto& change : changes) {
        // New for each row, so the only picture that can be reused is the one of the text before.
        TextRasters rasters;
        draw(rasters, rasterOf(change.before));
        const Raster after = rasterOf(change.after);
        expectSamePixels(rasters, after, change.what);
        if (change.reused)
            EXPECT_GT(rasters.lastFilledFrom(), 0) << change.what;
        else
            EXPECT_EQ(rasters.lastFilledFrom(), 0) << change.what;
        // The start may equal the width: then no column had to be filled, as can happen when the
        // text is the same.
        EXPECT_LE(rasters.lastFilledFrom(), after.area.width()) << change.what;
    }
}

std::string scoreText(int score) {
    // The remainder is padded to three digits, so 1005 reads "1,005" and not "1,5".
    return "score: " + (score < 1000 ? std::to_string(score) : fmt::format("{},{:03}", score / 1000, score % 1000));
}

TEST(TextRasters, AScoreCountingUpAmongOtherTextsFillsOnlyItsLastDigitsAndStaysExact) {
    TextFormat italic = SCORE;
    italic.italic = true;
    const TextFormat popUp{.size = 22, .color = 0xFFFF00, .bold = true, .align = TextAlign::Center};
    const struct {
        TextFormat format;
        Matrix placement;
    } fields[] = {{SCORE, {}}, {italic, {}}, {SCORE, Matrix::scaling(1.5, 1.5)}, {SCORE, {0.75, 0, 0, 0.75, 0.3, 0.6}}};
    for (const auto& [format, placement] : fields) {
        TextRasters rasters;
        int filled = 0, whole = 0;
        // Steps of 371 change the last digits each time and pass through scores of one to five
        // digits, so the text also grows and gains its comma on the way.
        for (int score = 0; score < 60'000; score += 371) {
            const Raster raster = rasterOf({scoreText(score), format, WIDE, placement});
            expectSamePixels(rasters, raster, scoreText(score));
            // Adds the columns filled for this score. It must be read before the pop-ups are
            // drawn, as they go through the same rasters.
            filled += raster.area.width() - rasters.lastFilledFrom();
            whole += raster.area.width();
            // The pop-ups that the same frames show take their own places among the pictures kept.
            for (int points : {550, 1100, 2750, 11000, 25000})
                draw(rasters, rasterOf({std::to_string(points + score % 3), popUp, WIDE, placement}));
        }
        // Over the whole run less than half of the columns may be filled, though the text grows
        // now and then.
        EXPECT_LT(filled, whole / 2);
    }
}

} // namespace
} // namespace ks::test
