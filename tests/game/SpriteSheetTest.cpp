/*
 * Builds a small sheet whose tiles carry their own number as a colour, then plays it and reads the
 * number back from the target. Each check advances the clock, draws, and looks at one pixel. A
 * draw shows the current frame first and only then moves on by the time that has passed, so marks,
 * stops and jumps become visible one draw later.
 */
#include "game/SpriteSheetAnim.h"
#include "platform/core/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/library/MovieClip.h"

#include <gtest/gtest.h>

namespace ks::test {
using game::SpriteSheet;

namespace {

// Tiles of 66 by 101 in rows of 10, which is why the bitmap below is 660 by 202 for two rows.
constexpr game::TileGrid GRID{66, 101, 10};

/// Fourteen tiles whose corner's blue is their number; tile 2 is left empty.
class Sheets : public testing::Test {
protected:
    Sheets() {
        const auto dot = make<Shape>();
        dot->graphics().beginFill(0);
        dot->graphics().drawRect(0, 0, 4, 4);
        const auto pose = [&](int index, Point corner) {
            dot->setPosition(corner);
            dot->setColorTransform(ColorTransform::tint(index));
            // End is returned for index 14, so the tiles are 0 to 13.
            return index == 14  ? SpriteSheet::Pose::End
                   : index == 2 ? SpriteSheet::Pose::Skip
                                : SpriteSheet::Pose::Draw;
        };
        SpriteSheet::fromCallback(*bitmap, *dot, pose, GRID);
    }

    // Returns the number of the tile drawn. The empty tile 2 reads as 0, just like tile 0.
    int shownAfter(Millis wait) {
        runtime.advance(wait);
        anim.draw(target);
        return static_cast<int>(target.getPixel(1, 1));
    }

    Runtime runtime;
    std::shared_ptr<BitmapData> bitmap = std::make_shared<BitmapData>(660, 202, true, 0);
    // Needs the bitmap, so it must be declared after it. The constructor's body draws the tiles
    // later into the same shared bitmap.
    game::SpriteSheetAnim anim{std::make_shared<SpriteSheet>(bitmap), GRID, 14};
    BitmapData target{66, 101, true, 0};
};

} // namespace

TEST_F(Sheets, TilesRunLeftToRightThenDown) {
    // Tile 13 is column 3 of the second row: x = 3 * 66 and y = 101.
    EXPECT_EQ(bitmap->getPixel32(198, 101), 0xFF00000D);
    EXPECT_EQ(bitmap->getPixel32(132, 0), 0);

    const auto clip = make<MovieClip>("CursorXGraphic");
    // The clip's own position must not shift its picture within the tiles.
    clip->setPosition(500, 500);
    BitmapData frames(660, 202, true, 0);
    SpriteSheet::fromClip(frames, *clip, GRID);
    EXPECT_EQ(frames.alphaAt({198 + 10, 101 + 10}), 255);
}

TEST_F(Sheets, DrawsShowTheFrameBeforeTheirAdvanceAndCarryTheRest) {
    // The first draw only starts the clock, so the 5000 ms before it move nothing.
    shownAfter(5000);
    // Shows frame 0, then 100 ms give three frames of 33 and leave 1 over. Adding 31 is one short
    // of the next frame, and the last 1 completes it.
    EXPECT_EQ(shownAfter(100), 0);
    EXPECT_EQ(shownAfter(31), 3);
    EXPECT_EQ(shownAfter(1), 3);
    EXPECT_EQ(anim.currentFrame(), 4);

    anim.reversed = true;
    shownAfter(5 * 33);
    // Five frames back from 4 pass 0 and wrap round to 13.
    EXPECT_EQ(shownAfter(0), 13);
}

TEST_F(Sheets, AStopRestsOnTheNextFrameAndAMarkMayRemoveItself) {
    int calls = 0;
    anim.addCallbackAt(5, unowned([&] {
                           anim.removeCallbackAt(5);
                           ++calls;
                       }),
                       true);
    // Frame 5 is shown, its mark fires, and playing stops on 6. In the second pass the callback is
    // gone but the stop remains, so the frames are the same.
    for (int pass = 0; pass < 2; ++pass) {
        anim.jumpAndPlay(5);
        shownAfter(0);
        for (const int expected : {5, 6, 6})
            EXPECT_EQ(shownAfter(33), expected);
    }
    EXPECT_EQ(calls, 1);
    // A frame past the end is cut to the last one.
    anim.jumpAndStop(1000);
    EXPECT_EQ(shownAfter(100), 13);
}

TEST_F(Sheets, AMarkMadeOnTheFrameItStandsOnActsFromTheNextVisit) {
    shownAfter(0);
    anim.addStopAt(0);
    EXPECT_EQ(shownAfter(33), 0);
    EXPECT_EQ(shownAfter(33), 1);
    EXPECT_TRUE(anim.playing()) << "frame 0 had no mark when it was reached";
    // Frame 2 is drawn and eleven more lead to 13. The next draws wrap to 0, where the mark now
    // acts and playing rests on 1.
    shownAfter(11 * 33);
    EXPECT_EQ(shownAfter(33), 13);
    EXPECT_EQ(shownAfter(33), 0);
    EXPECT_EQ(shownAfter(33), 1);
    EXPECT_EQ(shownAfter(33), 1);
    EXPECT_FALSE(anim.playing());

    // Emptying the mark of the current frame forgets it, though a new one is made there.
    anim.addStopAt(4);
    anim.jumpAndPlay(4);
    anim.removeStopAt(4);
    anim.addStopAt(4);
    shownAfter(33);
    EXPECT_TRUE(anim.playing());
    // Jumping to the frame again is a new visit, which finds the mark.
    anim.jumpAndPlay(4);
    shownAfter(33);
    EXPECT_FALSE(anim.playing());
}

} // namespace ks::test
