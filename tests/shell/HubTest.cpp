/*
 * Walks through the screen of shared castles with a fake online service that records each request
 * as text. The fixture fills and installs the service before opening the screen, since the first
 * listing is requested from there. Tests then click labels and compare the recorded calls with
 * what is shown, which tells a fresh request from a listing already held.
 */
#include "common/Global.h"
#include "support/FakeOnlineService.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;

struct Hub : Journey {
    void openWith(int castles, const std::string& code = "x") {
        open("menu");
        service->addShares(castles, code);
        common::Global::vzi() = service;
        open("shares");
        wait(100);
    }

    static void choose(const char* label) {
        click(label);
        wait(100);
    }

    static long tiles() {
        return std::ranges::count_if(texts(), [](const std::string& text) { return text.starts_with("Castle "); });
    }

    std::shared_ptr<FakeOnlineService> service = std::make_shared<FakeOnlineService>();
};

TEST_F(Hub, PagesAreFetchedWhenReachedAndEndWithTheListing) {
    // One request serves the first two pages, so the first NEXT asks for nothing and the second
    // asks for batch 2. The third page holds the last 8 of 32 castles, the other 24 being on the
    // two before it, and a further NEXT stays there.
    openWith(32);
    choose("=NEXT >");
    EXPECT_EQ(service->calls, std::vector<std::string>{"retrieveGameShares weekly mostviewed 1"});
    choose("=NEXT >");
    EXPECT_EQ(service->calls.back(), "retrieveGameShares weekly mostviewed 2");
    EXPECT_EQ(tiles(), 8);
    choose("=NEXT >");
    EXPECT_TRUE(shows("Page 3"));

    // Each listing keeps its own page and what it has fetched: the new one starts at page 1, and
    // going back returns to page 3 without a request.
    choose("=Most Recent");
    EXPECT_TRUE(shows("Page 1"));
    const size_t requests = service->calls.size();
    choose("=Most Popular");
    EXPECT_TRUE(shows("Page 3"));
    EXPECT_EQ(service->calls.size(), requests);
}

TEST_F(Hub, TheSidePanelChoosesListingsAndLogsIn) {
    service->loggedIn = false;
    openWith(0);
    EXPECT_TRUE(shows("No Dizeros"));
    EXPECT_FALSE(shows("Your Items:"));

    // The choices add up: the period chosen last is sent together with the order chosen first.
    for (const char* label : {"=Top Rated", "=Today", "=All Time"})
        choose(label);
    EXPECT_EQ(service->calls.back(), "retrieveGameShares alltime mostrated 1");

    choose("=LOGIN...");
    EXPECT_TRUE(shows("Ada"));
    choose("=Friends' Favorites");
    EXPECT_EQ(service->calls.back(), "retrieveFriendGameShares likes 1");

    choose("=EXIT TO MENU");
    EXPECT_EQ(state(), "menu");
}

TEST_F(Hub, DetailsOpenAndCloseAndAnUnreadableCastleIsRefused) {
    openWith(1);
    choose("=Castle 1");
    ASSERT_TRUE(shows("Shared Dizero"));
    click({638, 82});
    EXPECT_FALSE(shows("Shared Dizero"));

    // The castle carries the code "x" from openWith, which cannot be read as a castle, so playing
    // it gives a message and the screen stays.
    move("=Castle 1");
    choose("play_btn");
    EXPECT_TRUE(comesToShow("could not be read"));
    EXPECT_EQ(state(), "shares");
}

} // namespace
} // namespace ks::test
