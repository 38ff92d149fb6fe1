#include "common/Global.h"
#include "support/Answering.h"
#include "support/Journey.h"

#include <functional>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

/// Long enough for any dialog to open, and for the bar's refresh after the title came up to be long past.
constexpr Millis SETTLING = 1500;

void openTitle() {
    open("menu");
    wait(SETTLING);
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
        openTitle();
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
    static Global::MessageId shown = 0;
    const auto pressing = [](const char* button) {
        return [button] {
            ASSERT_TRUE(waitUntil([button] { return pointerReaches(button); }, SETTLING)) << button;
            click(button);
        };
    };
    const Asked asked[] = {
        {"settings", pressing("settings_mc"), "CancelBtn"},
        {"credits", pressing("credits_mc"), "close_btn"},
        {"slot chooser", pressing("play_mc_3"), "close_btn"},
        {"a message raised late",
         [] { shown = Global::showOk("The walls are down.", unowned([] { Global::unshowOk(shown); })); }, "OKBtn"},
    };
    for (const Asked& one : asked) {
        SCOPED_TRACE(one.name);
        EXPECT_NO_FATAL_FAILURE(askOver(one));
    }
}

} // namespace
} // namespace ks::test
