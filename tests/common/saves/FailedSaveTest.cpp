#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "engine/environment/LocalStorageDevice.h"
#include "journeys/support/Besieger.h"
#include "platform/core/Files.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "support/Answering.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

constexpr const char* GREETING[] = {"Lady Catapult is a hard woman to please.",
                                    "Search this land for more castles to topple."};
constexpr Point OPEN_SEA{430, 20};
/// Longer than any dialog takes to open or to go.
constexpr Millis SETTLING = 700;

/// What the player meets on the map until its controls come back.
struct Met {
    std::vector<std::string> lines;
    int messagesAnswered = 0;
};

/// Wandrel's saves refused by the disk, and what the player meets of them.
struct FailedSave : Journey {
    static long countOf(std::string_view text) { return std::ranges::count(texts(), text); }

    /// As the shell saves once a castle is won.
    static void winAndSave(const char* level) {
        Global::levels().getLevel(level)->setCompleted(true);
        Global::save();
    }

    /// Takes what is in front, one thing at a time: a line of the king is clicked away, a message is answered.
    static Met sitThroughTheGreeting() {
        Met met;
        for (int step = 0; step < 8 && !(find("back_btn") && !find("OKBtn")); ++step) {
            wait(SETTLING);
            const auto line = std::ranges::find_if(GREETING, [](const char* text) { return shows(text); });
            const bool message = find("OKBtn") != nullptr;
            if (line != std::end(GREETING)) {
                EXPECT_FALSE(message) << "a message and the king's words at once: " << *line;
                met.lines.emplace_back(*line);
                click(OPEN_SEA);
            } else if (message) {
                click("OKBtn");
                wait(SETTLING);
                EXPECT_FALSE(find("OKBtn")) << "the message was not answered";
                ++met.messagesAnswered;
            }
        }
        EXPECT_TRUE(find("back_btn")) << tree();
        return met;
    }

    static void winTheFirstCastleOnAFullDisk() {
        open("level grassland_0");
        FaultyDisk::install().full = true;
        winLevel(castles::readPlays("grassland_0").front());
        ASSERT_TRUE(waitUntil([] { return find("OKBtn") != nullptr; }));
        wait(SETTLING);
        click("OKBtn");
        wait(SETTLING);
        clickWhenReachable("continue_btn");
    }

    static void openTheMapOnAFullDisk() {
        open("map");
        FaultyDisk::install().full = true;
    }
};

TEST_F(FailedSave, ThePlayerIsToldWhyOnceAndPlaysOn) {
    enum Fault { FULL_DISK, READ_ONLY_FOLDER, FOLDER_THAT_IS_A_FILE };
    const struct {
        Fault fault;
        const char* told;
    } cases[] = {
        {FULL_DISK, notices::WANDREL_NOT_SAVED_FULL},
        {READ_ONLY_FOLDER, notices::WANDREL_NOT_SAVED_REFUSED},
        {FOLDER_THAT_IS_A_FILE, notices::WANDREL_NOT_SAVED_REFUSED},
    };
    for (const auto& [fault, told] : cases) {
        std::filesystem::remove_all(saves.path);
        restart();
        open("map");
        FaultyDisk& disk = FaultyDisk::install();
        disk.full = fault == FULL_DISK;
        disk.readOnly = fault == READ_ONLY_FOLDER;
        if (fault == FOLDER_THAT_IS_A_FILE) {
            std::filesystem::remove_all(saves.path);
            writeFile(saves.path, "");
        }
        winAndSave("grassland_0");
        winAndSave("grassland_1");
        EXPECT_EQ(countOf(told), 1) << told;
        click("OKBtn");
        wait(500);
        EXPECT_EQ(countOf(told), 0) << told;
        EXPECT_EQ(state(), "map") << told;

        winAndSave("grassland_2");
        // The king has begun to greet the player meanwhile, and the message waits for him.
        for (int line = 0; line < 2 && !find("OKBtn"); ++line) {
            click(OPEN_SEA);
            wait(300);
        }
        EXPECT_EQ(countOf(told), 1) << told << ": each failure is told";
        click("OKBtn");
        wait(500);
    }
}

TEST_F(FailedSave, NeitherCoversTheKingsGreetingNorHidesUnderIt) {
    const struct {
        const char* when;
        void (*arrive)();
        int messages;
    } cases[] = {
        {"after a win on a full disk", &FailedSave::winTheFirstCastleOnAFullDisk, 2},
        {"when the greeting saves", &FailedSave::openTheMapOnAFullDisk, 1},
    };
    for (const auto& [when, arrive, messages] : cases) {
        SCOPED_TRACE(when);
        restart();
        arrive();
        const Met met = sitThroughTheGreeting();
        EXPECT_EQ(met.lines, std::vector<std::string>(std::begin(GREETING), std::end(GREETING)));
        EXPECT_EQ(met.messagesAnswered, messages);
    }
}

/// Opens a screen, clicks `opening` on it if given, and waits until `playable` stands and nothing is in front of it.
void arriveAt(const char* screen, const char* playable, const char* opening = nullptr) {
    open(screen);
    if (opening) {
        ASSERT_TRUE(waitUntil([&] { return find(opening) != nullptr; }));
        wait(SETTLING);
        click(opening);
    }
    ASSERT_TRUE(waitUntil([&] { return find(playable) != nullptr; }));
    wait(SETTLING);
    hearOut();
}

// Where the save folder was deleted and another store's save makes it again, Wandrel's slots are written back into it;
// a refusal is told where the player is. Away from Wandrel's own screens, beside the words of the collection's other
// games, the words name Wandrel.
TEST_F(FailedSave, ARefusedWriteBackNamesWandrelAwayFromItsOwnScreens) {
    const struct {
        const char* place;
        void (*arrive)();
        bool named;
    } places[] = {
        {"the publisher's intro",
         [] {
             shell::Main::launch();
             wait(shell::Main::START_DELAY + SETTLING);
             ASSERT_EQ(state(), "tarvex");
         },
         true},
        {"the title", [] { arriveAt("menu", "play_mc_3"); }, true},
        {"a classic game's editions on the title", [] { arriveAt("menu", "=BONANZO", "play_mc_2"); }, true},
        {"a classic game", [] { arriveAt("module Keepsmash2", "resetSaves_btn"); }, true},
        {"Wandrel's slot chooser", [] { arriveAt("menu", "local.slot_0.btn", "play_mc_3"); }, false},
        {"the title as Wandrel's slot chooser closes",
         [] {
             arriveAt("menu", "local.slot_0.btn", "play_mc_3");
             click("close_btn");
             waitFrames(1);
         },
         true},
        {"the map", [] { arriveAt("map", "grassland_map"); }, false},
        {"a level", [] { arriveAt("level grassland_0", "fan_mc"); }, false},
    };
    const std::string slots = StoreFile(saves.path, "main", "KPSA_local_beta2").path().filename().string();
    for (const auto& [place, arrive, named] : places) {
        SCOPED_TRACE(place);
        std::filesystem::remove_all(saves.path);
        restart();
        // As the game's start-up claims it, which makes a folder deleted since again.
        runtime->provide(std::make_shared<SaveFolder>(SaveFolder::claim(saves.path)));
        ASSERT_NO_FATAL_FAILURE(arrive());
        ASSERT_FALSE(find("OKBtn"));

        std::filesystem::remove_all(saves.path);
        FaultyDisk::install().fullFor = [&slots](const std::filesystem::path& file) {
            return file.filename().string().starts_with(slots);
        };
        const std::shared_ptr<Store> other = Store::open("game", "progress");
        other->data().set("level", 1);
        ASSERT_EQ(other->flush(), FlushResult::FLUSHED);
        EXPECT_EQ(
            answerAll({notices::WANDREL_NAMED_NOT_SAVED_FULL, notices::WANDREL_NOT_SAVED_FULL}),
            std::vector<std::string>{named ? notices::WANDREL_NAMED_NOT_SAVED_FULL : notices::WANDREL_NOT_SAVED_FULL});
    }
}

// A slot that the copy that serves cannot read is taken from the other copy and written at once, as the game starts
// and before any screen shows: a refusal of that write is told in words that name Wandrel.
TEST_F(FailedSave, ARefusedWriteAtLoadNamesWandrel) {
    arriveAt("menu", "play_mc_3");
    Global::openSlot(Global::localStorage(), 0);
    // The previous copy holds the slot readable; the current one names no siege weapon that there is.
    Global::curSaveContainer()->putString("savedSiegeWeapon", "NoSuchWeapon");
    Global::localStorage()->sync();

    restart();
    FaultyDisk::install().full = true;
    shell::Main::launch();
    wait(shell::Main::START_DELAY + SETTLING);
    EXPECT_EQ(answerAll({notices::WANDREL_NAMED_NOT_SAVED_FULL, notices::WANDREL_NOT_SAVED_FULL}),
              std::vector<std::string>{notices::WANDREL_NAMED_NOT_SAVED_FULL});
}

} // namespace
} // namespace ks::test
