#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "journeys/support/Besieger.h"
#include "platform/core/Files.h"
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

} // namespace
} // namespace ks::test
