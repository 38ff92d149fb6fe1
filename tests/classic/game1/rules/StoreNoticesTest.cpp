/*
 * Covers the notices with which the first game tells of damaged or refused saves. The first part
 * hands every wording straight to the store and measures how it is laid out. The rest brings
 * notices about through noise in the save files or a full disk, then checks what lies behind them,
 * in which order they are answered and whether an unanswered one comes back. A full disk can be
 * freed in the middle of a test, which decides which of the later saves are refused.
 */
#include "../ModuleFixture.h"
#include "classic/game1/battle/Battle.h"
#include "classic/game1/shell/Main.h"
#include "game/GameEvent.h"
#include "openers/FindOnStage.h"
#include "platform/core/Files.h"
#include "platform/store/StoreFile.h"
#include "support/Answering.h"
#include "support/Asking.h"
#include "support/ClassicNotices.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"
#include "utils/SaveUtil.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ks::classic::game1 {
namespace {

using namespace drive;
using Notice = utils::SaveUtil::Notice;

/// Every notice that the store words for the player.
std::vector<Notice> everyNotice() {
    std::vector<Notice> notices{utils::SaveUtil::damaged(StoreDamage::LAST_SAVE_LOST),
                                utils::SaveUtil::damaged(StoreDamage::ALL_LOST)};
    // Six refusals, worded once for saving and once for erasing, make 14 notices with the two for
    // damage. The list is written by hand, so a new FlushResult has to be added here to be
    // measured.
    for (const FlushResult refused : {FlushResult::NO_SPACE, FlushResult::TOO_LARGE, FlushResult::FOLDER_IN_USE,
                                      FlushResult::FOLDER_MOVED, FlushResult::NOT_READ, FlushResult::FAILED}) {
        notices.push_back(utils::SaveUtil::notSaved(refused));
        notices.push_back(utils::SaveUtil::notErased(refused));
    }
    return notices;
}

using Game1StoreNotices = ModuleFixture;

TEST_F(Game1StoreNotices, EachNoticeEndsAboveItsButtonInLettersThatRead) {
    // Clear of the button by more than a descender's slip, and no smaller than the shell's own messages.
    constexpr double CLEAR_OF_BUTTON = 4;
    constexpr double SMALLEST_READABLE_SIZE = 12;
    for (const Edition* edition : {&BASE, &BONANZO}) {
        const char* name = edition->isExpansion ? "expansion" : "base";
        launch(*edition);
        ASSERT_TRUE(waitUntil([] { return find("newGame_btn") != nullptr; })) << name;
        for (const Notice& notice : everyNotice()) {
            const std::string where = std::string(name) + ": " + notice.text;
            store().tellPlayer(notice);
            ASSERT_TRUE(waitUntil([&] { return shows(notice.text) && find("ok_btn") != nullptr; })) << where;
            // The wait above ends as soon as the text and the button can be found; this one leaves
            // time for them to come to rest before their places are read.
            wait(600);

            const auto field = std::dynamic_pointer_cast<TextField>(find("text_txt"));
            ASSERT_TRUE(field && field->text() == notice.text) << where;
            const Rectangle box = field->getBounds(&Stage::current());
            // The bottom of the letters, not of the field, is brought into stage coordinates so
            // that it compares with the button. For example, letters that end at 290 in a box that
            // ends at 300 fit the box, but fail if the button starts at 293, as 290 + 4 is past
            // it.
            const double textBottom = field->localToGlobal({0, field->textOrigin().y + field->textHeight()}).y;
            const double buttonTop = find("ok_btn")->getBounds(&Stage::current()).y;
            EXPECT_LE(textBottom, box.bottom()) << where << ": the whole text shows";
            EXPECT_LE(textBottom + CLEAR_OF_BUTTON, buttonTop) << where;
            EXPECT_LE(field->textWidth(), box.width) << where;
            EXPECT_GE(field->format().size, SMALLEST_READABLE_SIZE) << where;

            answer("ok_btn");
            // The old text must be gone before the next notice is raised, or the next round could
            // measure the panel on its way out.
            ASSERT_TRUE(waitUntil([&] { return !shows(notice.text); })) << where;
        }
    }
}

} // namespace
} // namespace ks::classic::game1

namespace ks::test {
namespace {

using namespace drive;

/// Game 1 tells of its saves in a notice of its own, above its screens and panels; until it is answered, nothing that
/// it was raised over answers the pointer, though some of it shows beside the notice.
struct Game1NoticeOnTop : Journey {
    struct Told {
        const char* name;
        std::function<void()> raise;
        /// A button of what the notice came over, which it leaves in sight.
        const char* behind;
    };

    // Starts from an empty save folder, so that the files of one case don't reach the next, raises
    // the notice and answers it. The button behind must be found all along, but must be out of the
    // pointer's reach until ok_btn is clicked.
    void answerOver(const Told& told) {
        std::filesystem::remove_all(saves.path);
        restart();
        // A fatal failure inside raise leaves only that function, so it has to be caught here to
        // stop the case.
        ASSERT_NO_FATAL_FAILURE(told.raise());
        ASSERT_TRUE(waitUntil([] { return answerable("ok_btn"); }, SETTLING)) << "the notice is up";
        EXPECT_TRUE(find(told.behind)) << "what it came over is still there";
        EXPECT_FALSE(pointerReaches(told.behind)) << "and waits behind it";
        click("ok_btn");
        wait(SETTLING);
        EXPECT_TRUE(answerable(told.behind)) << "what it came over is answered next";
    }
};

TEST_F(Game1NoticeOnTop, HoldsWhatItCameOver) {
    const Told told[] = {
        {"the menu, under damaged saves",
         [this] {
             // answerOver has removed the folder, so it is made again before the files are
             // written.
             std::filesystem::create_directories(saves.path);
             const StoreFile file(saves.path, "Keepsmash1", "KeepsmashVZ3");
             writeFile(file.path(), "noise");
             // Both the save and its previous copy hold noise, so neither of them can be loaded.
             writeFile(file.path().string() + ".previous", "more noise");
             open("module Keepsmash1");
         },
         "credits_btn"},
        {"Bonanzo's editor, its saved castles under a refused save",
         [] {
             // The disk is full before the module opens, so the castle named Tower is refused when
             // it is saved.
             FaultyDisk::install().full = true;
             open("module Keepsmash1BZ");
             wait(3000);
             open("game1_state main_editor");
             // The editor's first panel has to be answered before its save button is clicked.
             // Several panels have an ok_btn, hence the names with the panel in front.
             ASSERT_TRUE(waitUntil([] { return answerable("generic_mc.ok_btn"); }, SETTLING));
             click("generic_mc.ok_btn");
             wait(SETTLING);
             click("editor_mc.save_btn");
             wait(SETTLING);
             click("name_mc.input_txt");
             type("Tower");
             click("name_mc.ok_btn");
         },
         "save_mc.cancel_btn"},
    };
    for (const Told& one : told) {
        SCOPED_TRACE(one.name);
        // Not fatal here, so that the second case still runs when the first one stops.
        EXPECT_NO_FATAL_FAILURE(answerOver(one));
    }
}

using ClassicTurns = ClassicOnAFullDisk;

TEST_F(ClassicTurns, OneMessageIsUpAtATimeWhoeverRaisesItAndEachIsAnsweredInItsTurn) {
    expectOneMessageAtATime(editionsOf("Keepsmash1"));
}

TEST_F(ClassicTurns, Game1sExpansionTellsOfALostWinAboveItsMap) {
    openOnAFullDisk("Keepsmash1BZ", "newGame_btn");
    // With room on the disk the way to the castle can be saved; the disk is filled again just
    // before the win, so that the win is what gets refused.
    FaultyDisk::install().full = false;
    click("newGame_btn");
    wait(1500);
    click("continue_mc");
    wait(1500);
    click("t0");
    wait(500);
    click("a0.c0");
    wait(2000);
    FaultyDisk::install().full = true;
    findBelow<classic::game1::Main>(Stage::current())
        ->battle()
        .dispatchEvent(
            game::GameEvent(game::GameEvent::LEVEL_COMPLETE, Value::record({{"success", true}, {"shots", 1}})));
    const std::vector<std::string> answered =
        answerAll({notices::SHELL_NOT_SAVED_FULL, notices::PROGRESS_NOT_SAVED_FULL});
    // The shell's notice may or may not be among those answered. What counts is that the lost win
    // is told exactly once.
    EXPECT_EQ(std::ranges::count(answered, notices::PROGRESS_NOT_SAVED_FULL), 1);
    EXPECT_TRUE(reachable("back_btn")) << "the map is played on";
}

TEST_F(ClassicTurns, AGamesMessageLeftUnansweredLetsTheShellsThroughAndIsThereOnTheNextVisit) {
    openOnAFullDisk("Keepsmash1", "newGame_btn");
    saveTheClassicGame();
    wait(700);
    ASSERT_TRUE(answerable("ok_btn"));
    key("Back");
    ASSERT_TRUE(reaches("menu"));
    wait(1000);
    // The game's notice was left open when Back was pressed. At the menu a refused shell setting
    // must still be told, and the game's notice must not show up there.
    storeTheQuality();
    EXPECT_EQ(answerAll({notices::SHELL_NOT_SAVED_FULL, notices::PROGRESS_NOT_SAVED_FULL}),
              std::vector<std::string>{notices::SHELL_NOT_SAVED_FULL});

    // The game's own comes back once the game is on the stage again.
    FaultyDisk::install().full = false;
    click("play_mc_1");
    wait(500);
    click("=MAIN GAME");
    ASSERT_TRUE(waitUntil([] { return find("newGame_btn") != nullptr; }));
    EXPECT_EQ(answerAll({notices::SHELL_NOT_SAVED_FULL, notices::PROGRESS_NOT_SAVED_FULL}),
              std::vector<std::string>{notices::PROGRESS_NOT_SAVED_FULL});
    EXPECT_TRUE(reachable("newGame_btn"));
}

using SameNotice = ClassicOnAFullDisk;

TEST_F(SameNotice, SavesRefusedWhileTheGamesNoticeIsUpOrWaitsAreToldOnceAndALaterOneAgain) {
    expectEachRefusalToldOnce(editionsOf("Keepsmash1"));
}

using OffTheStage = ClassicOnAFullDisk;

// A save of each edition that another store's save made and the disk refused, while the edition was off the stage,
// is told on the title in words that name the edition, and not again at the edition's next visit.
TEST_F(OffTheStage, Game1TellsARefusedWriteBackThroughTheShellWhereThePlayerIs) {
    expectAWriteBackRefusedOffTheStageToldWhereThePlayerIs(editionsOf("Keepsmash1"));
}

} // namespace
} // namespace ks::test
