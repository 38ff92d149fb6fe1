#include "journeys/support/Besieger.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "shell/GameBorder.h"
#include "support/Answering.h"
#include "support/Asking.h"
#include "support/Journey.h"

#include <functional>

namespace ks::test {
namespace {

using namespace drive;

constexpr const char* STRIP_BUTTONS[] = {"BTN_EXIT", "BTN_MUTE", "BTN_Q", "BTN_FS"};

struct ControlStrip : Journey {
    /// Whether the strip lies above the border, and every one of its buttons can be reached by the pointer.
    static testing::AssertionResult isOnTop() {
        const Stage& stage = Stage::current();
        const auto exit = find("BTN_EXIT");
        if (!exit || exit->parent()->parent() != &stage)
            return testing::AssertionFailure() << "the strip is not on the stage";
        if (stage.getChildIndex(exit->parent()) < stage.getChildIndex(&runningShell().border()))
            return testing::AssertionFailure() << "the strip lies under the border";
        for (const char* button : STRIP_BUTTONS) {
            try {
                Spot(button).locate();
            } catch (const Error& error) {
                return testing::AssertionFailure() << error.what();
            }
        }
        return testing::AssertionSuccess();
    }
};

/// A level that starts again shows its loading graphic, which brings the border up, without a change of screen, after
/// which the shell would have put the strip back on top.
TEST_F(ControlStrip, StaysAboveTheBorderWhenALevelStartsAgain) {
    const struct {
        const char* way;
        void (*startAgain)();
    } cases[] = {
        {"the restart button", [] { clickWhenReachable("restart_btn"); }},
        {"play again after a win",
         [] {
             winLevel(castles::readPlays("grassland_0").front());
             clickWhenReachable("replay_btn");
         }},
    };
    for (const auto& [way, startAgain] : cases) {
        std::filesystem::remove_all(saves.path);
        restart();
        open("level grassland_0");
        ASSERT_TRUE(reaches("game")) << way;
        wait(1000);
        ASSERT_TRUE(isOnTop()) << way << ", before";
        startAgain();
        wait(3000);
        ASSERT_TRUE(find("restart_btn")) << way << ": the level is up again";
        EXPECT_TRUE(isOnTop()) << way;
        click("BTN_Q");
        EXPECT_EQ(state(), "game") << way;
    }
}

struct Asked {
    const char* name;
    std::function<void()> ask;
    /// What answers it once the question is put away.
    const char* answer;
};

/// The question of the back key is asked over whatever the title shows, however late that was opened, and answered
/// first; what it was asked over is still there to be answered after.
struct QuestionOnTop : Journey {
    void askOver(const Asked& asked) {
        restart();
        ASSERT_NO_FATAL_FAILURE(openTitle());
        ASSERT_NO_FATAL_FAILURE(asked.ask());
        wait(SETTLING);
        key("Back");
        wait(SETTLING);
        ASSERT_TRUE(answerable("resume")) << "the question is on top";
        EXPECT_FALSE(pointerReaches(asked.answer)) << "what it was asked over waits behind it";
        click("resume");
        wait(SETTLING);
        ASSERT_TRUE(answerable(asked.answer)) << "what it was asked over is answered next";
        click(asked.answer);
        wait(SETTLING);
        EXPECT_TRUE(answerable("settings_mc")) << "the title is back";
    }
};

TEST_F(QuestionOnTop, IsAnsweredFirstAndLeavesWhatItWasAskedOver) {
    const Asked asked[] = {
        {"settings", pressing({"settings_mc"}), "CancelBtn"},
        {"credits", pressing({"credits_mc"}), "close_btn"},
        {"slot chooser", pressing({"play_mc_3"}), "close_btn"},
        {"a message raised late", raiseOwnMessage, "OKBtn"},
    };
    for (const Asked& one : asked) {
        SCOPED_TRACE(one.name);
        EXPECT_NO_FATAL_FAILURE(askOver(one));
    }
}

} // namespace
} // namespace ks::test
