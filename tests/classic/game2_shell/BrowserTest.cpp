/*
 * Drives the browser of shared castles in the expansion against a fake online service. Each test
 * fills the service with shares, opens the browser, clicks through it and then compares the screen
 * with the list of calls that the service recorded. The service's latency and failuresLeft are
 * changed between steps to bring about late, overlapping and failed requests, so the order of
 * those settings and the clicks matters.
 */
#include "Session.h"

#include "classic/game2/core/Game.h"
#include "platform/host/Host.h"
#include "platform/widgets/ImageLoader.h"
#include "support/FakeOnlineService.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;
using drive::shows;
using drive::wait;

class Game2Browser : public Session {
protected:
    void SetUp() override {
        launch(KPS2BZ);
        service = &goOnline();
    }

    // The shares are added before the browser opens, so its first request already finds them. A
    // count of 0 opens it on whatever the test has prepared itself.
    void browse(int castles) {
        service->addShares(castles, hutCode());
        choose("dadivurAvodoz_btn");
    }

    // Counts recorded calls whose whole text matches, arguments included.
    int called(std::string_view call) const { return static_cast<int>(std::ranges::count(service->calls, call)); }

    FakeOnlineService* service = nullptr;
};

TEST_F(Game2Browser, ACastleIsPlayedLikedAndLeftForTheSameListing) {
    browse(1);
    EXPECT_EQ(service->calls.back(), "retrieveGameShares daily mostviewed 1");
    choose("thisWeek_btn");
    choose("mostLikes_btn");
    choose("name_btn");
    EXPECT_EQ(game().dizeroName, "Castle 1");
    EXPECT_EQ(called("incGameShareView 1"), 1);

    crush(1);
    wait(1350);
    EXPECT_EQ(popup(), "VizorGoldSharePopup");
    // The point is taken before the first click, so the second lands on the same place whatever
    // the button has become. Both clicks together may send one rating.
    const Point like = drive::Spot("iLikeThis_btn").locate();
    choose(like);
    choose(like);
    EXPECT_EQ(called("rateGameShare 1"), 1);
    choose("ok_btn");
    // One request came from choosing mostLikes_btn and the other from returning to the listing,
    // which shows that the period and order were kept.
    EXPECT_EQ(called("retrieveGameShares weekly mostrated 1"), 2);
    EXPECT_FALSE(record().hasSave);
}

TEST_F(Game2Browser, ARandomCastleTakesThePlaceOfTheCrushedOne) {
    browse(1);
    choose("playRandom_btn");
    crush(2);
    wait(1050);
    EXPECT_EQ(popup(), "VizorSharePopup");
    // The new id sets the next random castle apart from the one just played, so the rating below
    // must name the castle loaded last.
    service->shares[0].share_id = "other";
    choose("playRandom_btn");
    crush(2);
    wait(1050);
    choose("iLikeThis_btn");
    EXPECT_EQ(called("rateGameShare other"), 1);

    // The player leaves while the reply is still on its way; when it arrives, it must not replace
    // the map.
    service->latency = 1000;
    choose("playRandom_btn");
    drive::key("Back");
    const auto map = navigator().screen();
    wait(1000);
    EXPECT_EQ(navigator().screen(), map) << "a late reply";
}

TEST_F(Game2Browser, PagesArriveOneAtATimeAndAreKept) {
    const auto scrollToEnd = [] {
        drive::move({400, 300});
        drive::wheel(-1000);
    };
    // The first listing is still loading when latest_btn is clicked, so that click must send
    // nothing.
    service->latency = 500;
    browse(33);
    choose("latest_btn");
    EXPECT_TRUE(shows("32 of 33"));
    EXPECT_EQ(called("retrieveLatestGameShares 1"), 0) << "it was busy";

    service->latency = 10;
    service->failuresLeft = 1;
    // The first click meets the failure and the total stays at 32, the second brings the last
    // castle, and the third adds none, after which the button is gone.
    for (const char* total : {"32 of 33", "33 of 33", "33 of 33"}) {
        scrollToEnd();
        choose("loadMore_btn");
        EXPECT_TRUE(shows(total));
    }
    EXPECT_FALSE(drive::find("loadMore_btn"));

    const double scrolled = drive::find("list_mc")->y();
    choose("latest_btn");
    EXPECT_FALSE(drive::find("mostLikes_btn"));
    EXPECT_EQ(drive::find("list_mc")->y(), 80);
    // Going back restores the scroll position from the kept pages: the count below stays at 1.
    choose("today_btn");
    EXPECT_EQ(drive::find("list_mc")->y(), scrolled);
    EXPECT_EQ(called("retrieveGameShares daily mostviewed 1"), 1);
}

TEST_F(Game2Browser, ThePlayersOwnCastlesNeedALogin) {
    browse(0);
    EXPECT_TRUE(shows("0 of 0"));
    service->loggedIn = false;
    // The first request after the login fails, and a second one follows without another click.
    service->failuresLeft = 1;
    choose("myDizeros_btn");
    choose("yes_btn");
    EXPECT_EQ(called("retrieveUserGameShares shares 1"), 1);
    wait(300);
    EXPECT_EQ(called("retrieveUserGameShares shares 1"), 2);
}

TEST_F(Game2Browser, DetailsShowTheCountsAndPassTheCastleOn) {
    service->addShares(1, hutCode());
    service->shares[0].views = {{"daily", 1234}, {"monthly", 56789}};
    service->shares[0].rating = {{"daily", 1}};
    browse(0);
    EXPECT_TRUE(drive::find("=1,234 plays") && drive::find("=1 like"));
    service->failuresLeft = 1;
    choose("thumb_btn");
    EXPECT_TRUE(shows("An error occured loading that castle."));
    choose("ok_btn");

    choose("info_btn");
    EXPECT_TRUE(shows("Created by Wat") && shows("56,789"));
    choose("copyLink_btn");
    EXPECT_EQ(Host::current().clipboard(), service->shares[0].url);
    choose("twitter_btn");
    choose("facebook_btn");
    EXPECT_TRUE(Host::current().openedUrls().empty()) << "no site's address is set";
    choose("play_btn");
    // Joining the popup's name to the state checks in one comparison that the game is shown and
    // that nothing covers it.
    EXPECT_EQ(state() + popup(), AppState::GAME);
    choose("back_btn");
    EXPECT_EQ(state(), AppState::SHARE);
}

TEST_F(Game2Browser, OnlyWebAddressesAreFetchedAsThumbnails) {
    // Joins the addresses it is asked for and never answers, so an extra fetch would show up in
    // the string.
    struct Recorder : PictureSource {
        void fetch(const std::string& address, Callback<std::shared_ptr<BitmapData>>) override { asked += address; }
        std::string asked;
    };
    const auto pictures = std::make_shared<Recorder>();
    runtime->provide<PictureSource>(pictures);
    service->addShares(2, hutCode());
    service->shares[0].thumb_url = "file:///etc/passwd";
    service->shares[1].thumb_url = "https://example.com/a.png";
    browse(0);
    EXPECT_EQ(pictures->asked, "https://example.com/a.png");
}

} // namespace
} // namespace ks::test
