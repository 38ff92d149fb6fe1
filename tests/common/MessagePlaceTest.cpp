/*
 * Shows messages of different lengths over the menu and measures where each dialog stands. A
 * message that fits is centred by a declared size and not by its real one; a longer one must start
 * higher up, so that its OK button can still be clicked.
 */
#include "common/Global.h"
#include "openers/FindOnStage.h"
#include "support/Answering.h"
#include "support/Journey.h"
#include "ui/dialogs/OKDialog.h"

#include <string>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

/// The size that every message is placed by, whatever its text.
constexpr double DECLARED_WIDTH = 330;
// Centring by 330 by 215 puts the dialog's corner 165 left of the stage's middle and 107.5 above
// it.
constexpr double DECLARED_HEIGHT = 215;

struct MessagePlace : Journey {};

TEST_F(MessagePlace, AMessageThatFitsIsPlacedByItsDeclaredSizeAndALongerOneIsRaisedToKeepItsOK) {
    std::string words;
    while (words.size() < 600)
        words += "Your progress could not be kept. ";
    // Length comes in two forms: 19 sentences of 33 characters, 627 in all, which can wrap between
    // words, and 300 letters without a break.
    const struct {
        std::string text;
        bool declaredPlace;
    } cases[] = {
        {"Failed to save game.", true},
        {"The game has lost the GPU context.\nClick OK to reload the level and play again.", true},
        {words, false},
        {std::string(300, 'w'), false},
    };
    open("menu");
    ASSERT_TRUE(waitUntil([] { return find("play_mc_3") != nullptr; }));
    wait(1500);
    for (const auto& [text, declaredPlace] : cases) {
        Global::showOk(text);
        wait(500);
        const auto* dialog = findBelow<ui::OKDialog>(Stage::current());
        ASSERT_TRUE(dialog) << text;
        // The horizontal place is the same for every text. Only `y` may change, and a smaller `y`
        // is higher on the stage.
        EXPECT_DOUBLE_EQ(dialog->x(), (Global::WIDTH() - DECLARED_WIDTH) / 2) << text;
        if (declaredPlace)
            EXPECT_DOUBLE_EQ(dialog->y(), (Global::HEIGHT() - DECLARED_HEIGHT) / 2) << text;
        else
            EXPECT_LT(dialog->y(), (Global::HEIGHT() - DECLARED_HEIGHT) / 2) << text;
        EXPECT_TRUE(answerable("OKBtn")) << text;
        click("OKBtn");
        wait(500);
        // The dialog has to be gone before the next text, or the search could measure the old one.
        EXPECT_FALSE(find("OKBtn")) << text;
    }
}

} // namespace
} // namespace ks::test
