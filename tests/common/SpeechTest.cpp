#include "common/Global.h"
#include "support/Answering.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

/// Long enough for a line to come in, and for the fade of the one before to end.
constexpr Millis SETTLING = 1500;
/// Frames after the click on a line in which its fade is still under way.
constexpr int FADING_FRAMES = 6;
/// Off every button of the title.
constexpr Point ASIDE{600, 100};

struct TalkGoesOn : Journey {};

/// A talk of two lines, the second asked for by the end of the first, as the king's talks are; and a line of another
/// caller asked for while the first fades. Each line comes in its turn, and every caller is called back.
TEST_F(TalkGoesOn, ALineAskedForWhileTheLastFadesWaitsForTheTalkThatGoesOn) {
    for (int gap = 0; gap <= FADING_FRAMES; ++gap) {
        SCOPED_TRACE(testing::Message() << "asked for " << gap << " frames after the click");
        restart();
        open("menu");
        wait(SETTLING);
        bool talkEnded = false;
        bool otherEnded = false;
        Global::showCharacterSpeech("The first line.", "king_happy", unowned([&talkEnded] {
                                        Global::showCharacterSpeech("The second line.", "king_sad",
                                                                    unowned([&talkEnded] { talkEnded = true; }));
                                    }));
        wait(SETTLING);
        ASSERT_TRUE(shows("The first line."));
        click(ASIDE);
        waitFrames(gap);
        Global::showCharacterSpeech("Another caller's line.", "king_smug",
                                    unowned([&otherEnded] { otherEnded = true; }));

        wait(SETTLING);
        EXPECT_TRUE(shows("The second line.")) << "the talk goes on";
        click(ASIDE);
        wait(SETTLING);
        EXPECT_TRUE(talkEnded) << "the talk has been heard out";
        EXPECT_TRUE(shows("Another caller's line.")) << "the other line comes after the talk";
        click(ASIDE);
        wait(SETTLING);
        EXPECT_TRUE(otherEnded);
        EXPECT_FALSE(Global::showingDialog());
        EXPECT_TRUE(reachable("settings_mc")) << "the title is back";
    }
}

} // namespace
} // namespace ks::test
