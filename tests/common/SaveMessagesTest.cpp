/*
 * Lets saves fail on a full disk around the king's greeting on the map, and checks that his lines
 * and the messages come one at a time with none lost. Two ways of arriving at the map lead into
 * the same loop, which clears whatever is in front and records it for comparison.
 */
#include "journeys/support/Besieger.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;

// The lines met are compared with this list in order, so each has to appear exactly once and in
// this sequence.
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

struct SaveMessages : Journey {
    /// Takes what is in front, one thing at a time: a line of the king is clicked away, a message is answered.
    static Met sitThroughTheGreeting() {
        Met met;
        // Ends when the map's back button is there with no message up. At most two lines and two
        // messages are expected, so eight steps leave room for some in which nothing shows yet.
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
        // The disk fills up only after the level has opened, so the first save to be refused is
        // one that follows.
        FaultyDisk::install().full = true;
        winLevel(castles::readPlays("grassland_0").front());
        ASSERT_TRUE(waitUntil([] { return find("OKBtn") != nullptr; }));
        wait(SETTLING);
        // Answered before the map is reached, so this one is not among the messages counted during
        // the greeting.
        click("OKBtn");
        wait(SETTLING);
        clickWhenReachable("continue_btn");
    }

    static void openTheMapOnAFullDisk() {
        open("map");
        // Full from here on, so what the greeting itself saves is refused.
        FaultyDisk::install().full = true;
    }
};

TEST_F(SaveMessages, AFailedSaveNeitherCoversTheKingsGreetingNorHidesUnderIt) {
    const struct {
        const char* when;
        void (*arrive)();
        int messages;
    } cases[] = {
        {"after a win on a full disk", &SaveMessages::winTheFirstCastleOnAFullDisk, 2},
        {"when the greeting saves", &SaveMessages::openTheMapOnAFullDisk, 1},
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
