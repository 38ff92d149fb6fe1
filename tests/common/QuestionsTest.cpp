/*
 * Asks to delete a save slot, refuses, and asks again while the first question is still fading, to
 * check that the end of that fade does not take the second question with it. Each answer gets its
 * own pass on an emptied save folder.
 */
#include "support/Journey.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;

struct SlotPrompt : Journey {
    static long countOf(std::string_view text) { return std::ranges::count(texts(), text); }

    static void openSlots(std::string_view until) {
        click("play_mc_3");
        ASSERT_TRUE(comesToShow(until));
    }
};

TEST_F(SlotPrompt, AQuestionAskedWhileTheLastOneFadesStaysUntilItIsAnsweredAndTheSlotsComeBack) {
    const struct {
        const char* secondAnswer;
        // One of the three slots is in use: keeping it leaves 2 new games, deleting it gives 3.
        long newGames;
    } cases[] = {{"NoBtn", 2}, {"YesBtn", 3}};
    for (const auto& [secondAnswer, newGames] : cases) {
        std::filesystem::remove_all(saves.path);
        restart();
        open("menu");
        openSlots("NEW GAME");
        // Opening the empty slot puts it in use, so the menu lists it as "SLOT 1" afterwards.
        click("local.slot_0");
        open("menu");
        openSlots("SLOT 1");

        click("local.slot_0.delete_btn");
        click("NoBtn");
        // At once, while the first question is still fading.
        click("local.slot_0.delete_btn");
        wait(3000);
        ASSERT_TRUE(find("YesBtn")) << secondAnswer << ": the second question is up";
        EXPECT_FALSE(shows("SELECT SAVE SLOT")) << secondAnswer;

        click(secondAnswer);
        wait(1000);
        EXPECT_FALSE(find("YesBtn")) << secondAnswer;
        EXPECT_TRUE(shows("SELECT SAVE SLOT")) << secondAnswer << ": the slots are back";
        EXPECT_EQ(countOf("NEW GAME"), newGames) << secondAnswer;
        // And they answer the pointer again.
        click("local.slot_1");
        ASSERT_TRUE(reaches("cutscene")) << secondAnswer;
    }
}

} // namespace
} // namespace ks::test
