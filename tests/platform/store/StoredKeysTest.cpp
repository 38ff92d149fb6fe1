/*
 * Opens the screens of two games, their expansions and the shell over saves laid down beforehand,
 * and checks which of two stored copies serves. Each row of the table names an owner, an older and
 * a newest copy, and whether the newest can be read. The fixture writes both copies between two
 * restarts; the test then opens the screen, looks for the notice, compares the served data and
 * flushes the store. Last it loads the file again, to see that the served value lasted and that an
 * unreadable copy was set aside byte for byte.
 */
#include "platform/core/Files.h"
#include "platform/store/Store.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"

#include <optional>
#include <vector>

namespace ks::test {
namespace {

using namespace drive;

/// Where a store's owner reads it, and how the player answers its notice there.
struct Owner {
    // Together with the store's name this picks both the file on disk and the open store, so the
    // two must match what the opened screen itself uses.
    const char* module;
    const char* store;
    /// What the driver opens.
    const char* screen;
    /// A button that stands once the screen can be played.
    const char* playable;
    // Clicked only in the cases where the notice must show, to put it away.
    const char* okButton;
    // The notice expected when the newest copy cannot be read; in the other cases it must not be
    // on the screen.
    const char* told;
};

constexpr Owner GAME1{"Keepsmash1",  "KeepsmashVZ3", "module Keepsmash1",
                      "newGame_btn", "ok_btn",       notices::LAST_SAVE_LOST};
// The store's name is the base edition's, and only the module differs. The same copy can be judged
// differently by the two: "castles" holding "A" is readable for the base edition and unreadable
// here.
constexpr Owner GAME1_EXPANSION{"Keepsmash1BZ", "KeepsmashVZ3", "module Keepsmash1BZ",
                                "newGame_btn",  "ok_btn",       notices::LAST_SAVE_LOST};
constexpr Owner GAME2{"Keepsmash2",     "keepsmash-2", "module Keepsmash2",
                      "resetSaves_btn", "ok_btn",      notices::LAST_SAVE_LOST};
constexpr Owner GAME2_EXPANSION{"Keepsmash2BZ",   "keepsmash-2", "module Keepsmash2BZ",
                                "resetSaves_btn", "ok_btn",      notices::LAST_SAVE_LOST};
// The only owner here whose notice has its own text and its own button name.
constexpr Owner SHELL{"main", "DUZ_RELEASE", "menu", "play_mc_3", "OKBtn", notices::SHELL_LAST_CHANGE_LOST};

// A list of `count` equal numbers: numbers(50, 4) is fifty fours.
Value numbers(int count, double each) {
    return Value::list(std::vector<Value>(count, Value(each)));
}

struct StoredKeys : Journey {
    // Leaves the path to StoreFile, so the test does not repeat how module and store make a file
    // name. The name of a copy set aside is this path with ".damaged1" after it.
    std::filesystem::path file(const Owner& owner) const {
        return StoreFile(saves.path, owner.module, owner.store).path();
    }

    /// A fresh run whose store's previous copy holds `older` and its current one `newest`, each whole.
    void startWith(const Owner& owner, const Value& older, const Value& newest) {
        std::filesystem::remove_all(saves.path);
        // Begins a new run once the folder is empty, so that a case does not go on from the run of
        // the case before.
        restart();
        StoreFile copies(saves.path, owner.module, owner.store);
        // The order decides the roles: the second save makes the first one the previous copy.
        copies.save(older);
        copies.save(newest);
        // Restarts again after the writing, so that the run under test begins with both copies
        // already on disk.
        restart();
    }
};

TEST_F(StoredKeys, ACopyWhoseKeysTheGameCannotReadIsSetAsideToldAndTheOneBeforeServes) {
    const struct {
        const Owner& owner;
        Value older;
        Value newest;
        /// Whether the game can read the newest copy.
        bool readable;
        /// A key whose value shows which copy serves.
        const char* key;
    } cases[] = {
        {GAME1, Value::record({{"levels", 3}, {"projectiles", 1}}), Value::record({{"levels", "6"}}), false, "levels"},
        {GAME1, Value::record({{"levels", 3}}), Value::record({{"levels", 6}, {"projectiles", 2}}), true, "levels"},
        // The base edition does not read the expansion's keys.
        {GAME1, Value::record({{"levels", 3}}), Value::record({{"levels", 6}, {"alreadyWon", "yes"}}), true, "levels"},
        // Nor the castles of the expansion's editor, which the base edition has not got.
        {GAME1, Value::record({{"levels", 3}}), Value::record({{"levels", 6}, {"castles", "A"}}), true, "levels"},
        {GAME1_EXPANSION, Value::record({{"alreadyWon", true}}), Value::record({{"alreadyWon", "yes"}}), false,
         "alreadyWon"},
        {GAME1_EXPANSION, Value::record({{"castlesCrushed", numbers(50, 4)}}),
         Value::record({{"castlesCrushed", Value::list({2, "two"})}}), false, "castlesCrushed"},
        {GAME1_EXPANSION, Value::record({{"castles", Value::list({"A"})}}), Value::record({{"castles", "A"}}), false,
         "castles"},
        // All that the expansion writes, and an editor's castle.
        {GAME1_EXPANSION, Value::record({{"levels", 0}}),
         Value::record({{"levels", 1},
                        {"projectiles", 3},
                        {"castlesCrushed", numbers(50, 4294967295)},
                        {"alreadyWon", false},
                        {"alreadyWonGold", false},
                        {"castles", Value::list({"A"})}}),
         true, "levels"},
        {GAME2, Value::record({{"savedDizeros", Value::list({"A"})}}), Value::record({{"savedDizeros", "oops"}}), false,
         "savedDizeros"},
        {GAME2, Value::record({{"hasSave", true}}),
         Value::record({{"hasSave", true}, {"dizeroThrows", Value::list({Value::list({1, "1"})})}}), false,
         "dizeroThrows"},
        // A copy of before the undead mode, which the base edition does not read anyway.
        {GAME2, Value::record({{"hasSave", true}}),
         Value::record({{"hasSave", false}, {"provincesUnlocked", 2}, {"undeadDay", "two"}}), true, "hasSave"},
        {GAME2_EXPANSION, Value::record({{"undeadDay", 3}}), Value::record({{"undeadDay", "4"}}), false, "undeadDay"},
        {GAME2_EXPANSION, Value::record({{"hasSave", true}}),
         Value::record({{"savedDizeros", Value::list({"A"})},
                        {"provincesUnlocked", 2},
                        {"dizeroThrows", Value::list({Value::list({1, 0}), Value::list()})},
                        {"achievements", numbers(24, 0)},
                        {"hasSave", true},
                        {"hasBeatGame", false},
                        {"sharedDizeros", Value::list()},
                        {"hasBeatUndead", false},
                        {"hasUndeadSave", true},
                        {"undeadDay", 2},
                        {"undeadGold", 30},
                        {"undeadProjectiles", Value::list({"rw"})},
                        {"undeadKing", nullptr}}),
         true, "undeadGold"},
        {SHELL, Value::record({{"QUALITY", "LOW"}}), Value::record({{"QUALITY", 3}}), false, "QUALITY"},
        {SHELL, Value::record({{"medals", Value::record({{"KPS3_cultured", true}})}}),
         Value::record({{"medals", "oops"}}), false, "medals"},
        {SHELL, Value::record({{"QUALITY", "LOW"}}),
         Value::record({{"QUALITY", "MED"},
                        {"medals", Value::record({{"KPS3_cultured", true}})},
                        {"playCount", 4},
                        {"cycleShotsTimeMax", 79}}),
         true, "QUALITY"},
    };
    // Every row goes through the same steps; `readable` alone decides which copy is expected and
    // whether a notice and a copy set aside are.
    for (const auto& [owner, older, newest, readable, key] : cases) {
        const std::string where = std::string(owner.module) + " with " + newest.toJson();
        startWith(owner, older, newest);
        // Taken before the screen opens, because an unreadable copy is moved away from this path
        // and its bytes are compared at the end.
        const std::string newestBytes = readFile(file(owner));

        open(owner.screen);
        // Either sign ends the wait, so a missing notice is reported by the check below and not as
        // a timeout here.
        ASSERT_TRUE(waitUntil([&] { return find(owner.playable) || shows(owner.told); })) << where;
        // Gives a notice that comes later than the button time to appear; without this pause a
        // readable case could pass before a wrong notice showed.
        wait(500);
        EXPECT_EQ(shows(owner.told), !readable) << where;
        // The store as the run holds it in memory; the file is checked separately after the flush.
        const Value& serving = Store::open(owner.module, owner.store)->data()[key];
        // Comparing JSON keeps types apart: the number 6 and the string "6" differ by their
        // quotes. In the first row the newest copy has "6" as a string, so the older copy's 3 must
        // serve; in the second row the newest copy's 6 does.
        EXPECT_EQ(serving.toJson(), (readable ? newest : older)[key].toJson()) << where;
        if (!readable) {
            click(owner.okButton);
            wait(1000);
            // The click must have closed the notice, or the check for the playable button would
            // say little about playing on.
            EXPECT_FALSE(shows(owner.told)) << where;
        }
        EXPECT_TRUE(find(owner.playable)) << where << ": the game is played on";

        // As the game's next save, which must not lose what the copy that served holds.
        ASSERT_EQ(Store::open(owner.module, owner.store)->flush(), FlushResult::FLUSHED) << where;
        // Read through a new StoreFile, so this is what reached the disk and not the open store's
        // memory.
        const std::optional<Value> saved = StoreFile(saves.path, owner.module, owner.store).load().data;
        // Stops here when nothing could be loaded, since the next line dereferences it.
        ASSERT_TRUE(saved) << where;
        EXPECT_EQ((*saved)[key].toJson(), (readable ? newest : older)[key].toJson()) << where;
        // A copy is set aside exactly when it was unreadable; a readable one must leave no such
        // file behind.
        EXPECT_EQ(std::filesystem::exists(file(owner).string() + ".damaged1"), !readable) << where;
        // The copy set aside must be the original bytes, neither rewritten nor cut, so that
        // nothing the player had is lost.
        if (!readable)
            EXPECT_EQ(readFile(file(owner).string() + ".damaged1"), newestBytes) << where;
    }
}

} // namespace
} // namespace ks::test
