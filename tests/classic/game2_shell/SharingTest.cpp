/*
 * Tests sharing a castle from the editor through a fake online service. Each test goes online,
 * opens a castle in the editor and submits it under a name, then compares what reached the service
 * with what the save recorded.
 */
#include "Session.h"

#include "classic/game2/enums/DizeroCode.h"
#include "support/FakeOnlineService.h"

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;
using drive::shows;
using drive::wait;

constexpr std::string_view APOLOGY = "Sorry but your castle cannot be submitted at this time.";

class Game2Sharing : public Session {
protected:
    void build(const std::string& code) {
        // The code is set before the state changes, so that the editor opens on it.
        navigator().setCurDizero("", code);
        navigator().changeState(AppState::EDITOR);
        drive::waitFrames();
    }

    static void submitAs(std::string_view name) {
        choose("share_btn");
        drive::click("dizeroName_txt");
        drive::type(name);
        // This click is not waited out, so callers must wait before they look at the result.
        drive::click("submit_btn");
    }
};

TEST_F(Game2Sharing, ASharedCastleIsRecordedAndFoundAmongTheLatest) {
    launch(KPS2BZ);
    FakeOnlineService& service = goOnline();
    build(hutCode());
    submitAs("Hut");
    wait(350);
    ASSERT_EQ(service.shares.size(), 1u);
    const GameShare share = service.shares[0];
    DizeroCode code;
    code.fromString(share.data);
    // The hut's code names Wat, so Ada shows that the shared copy carries another player name.
    EXPECT_EQ(code.playerName, "Ada");
    EXPECT_TRUE(service.lastThumbnail && shows(share.url));
    ASSERT_EQ(stored()["sharedDizeros"].size(), 1u);
    // Each entry is stored as JSON text and has to be parsed again.
    EXPECT_EQ(Value::fromJson(stored()["sharedDizeros"][0].toText())["url"], Value(share.url));

    choose("viewDizero_btn");
    EXPECT_EQ(service.calls.back(), "retrieveLatestGameShares 1");
    EXPECT_TRUE(drive::find("=Hut"));
}

TEST_F(Game2Sharing, AnEmptyCastleAndALoginAreAskedAboutFirst) {
    launch(KPS2BZ);
    FakeOnlineService& service = goOnline();
    service.loggedIn = false;
    build("");
    const auto answer = [](std::initializer_list<const char*> buttons) {
        submitAs("A");
        wait(320);
        EXPECT_TRUE(shows("There are no People in your castle"));
        for (const char* button : buttons)
            choose(button);
    };

    answer({"no_btn"});
    EXPECT_EQ(popup(), "");
    // Yes accepts the empty castle, and no then declines the login, which ends in the apology.
    answer({"yes_btn", "no_btn"});
    EXPECT_TRUE(shows(APOLOGY));
    choose("ok_btn");

    // One failure is used up by the next login, so the last attempt below succeeds.
    service.failuresLeft = 1;
    answer({"yes_btn", "yes_btn"});
    EXPECT_TRUE(shows("Error: Failed to log in."));
    choose("ok_btn");
    EXPECT_TRUE(shows(APOLOGY));
    choose("ok_btn");
    // None of the three attempts so far may leave a trace in the service or the save.
    EXPECT_TRUE(service.shares.empty() && record().sharedDizeros.empty());

    answer({"yes_btn", "yes_btn"});
    EXPECT_EQ(record().sharedDizeros.size(), 1u);
}

} // namespace
} // namespace ks::test
