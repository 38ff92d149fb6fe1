/*
 * Drives a relay that turns game medal reports into remembered medals and platform unlocks,
 * against a fake game service running on a simulated clock. A test first picks a device through
 * the fixture, which installs the service before building the relay and lets the start-up requests
 * finish. Reports then reach the relay as stage events, and their results are read from the store
 * and from what the fake recorded. Nothing here waits in real time: the fake answers only when the
 * runtime is advanced.
 */
#include "shell/AchievementRelay.h"
#include "classic/module/ModuleEvents.h"
#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

/// Answers each request 10 ms later.
struct FakeGameServices : GameServices {
    explicit FakeGameServices(Kind kind) : kind(kind) {}

    bool supports(Kind asked) const override { return asked == kind; }
    void initialize(Kind, Callback<> onInitialized) override { Runtime::current().setTimeout(10, onInitialized); }
    bool isSignedIn() const override { return signedIn; }
    // The answer also changes the state: signedIn takes the value of acceptsSignIn when the timer
    // fires, not when the request is made. The callback holds a bare this, so the service must
    // still exist by then.
    void signIn(Callback<bool> report) override {
        Runtime::current().setTimeout(10, unowned([this, report] { report(signedIn = acceptsSignIn); }));
    }
    void registerPlayer() override {}
    void loadPlayer(Callback<bool> report) override {
        Runtime::current().setTimeout(10, unowned([report] { report(true); }));
    }
    bool supportsAchievements() const override { return signedIn; }
    // Identifiers are joined with a trailing space, so a test can compare both which were sent and
    // in what order.
    void unlockAchievement(const std::string& identifier) override { unlocked += identifier + " "; }
    void showAchievements() override { ++views; }

    Kind kind;
    bool acceptsSignIn = true;
    bool signedIn = false;
    std::string unlocked;
    int views = 0;
};

// Members are built in the order declared, so the runtime exists before the store is opened and is
// destroyed after the other members.
struct AchievementRelay : testing::Test {
    void start(DeviceProfile device, GameServices::Kind kind = {}, bool acceptsSignIn = true) {
        runtime.device = std::move(device);
        services = std::make_shared<FakeGameServices>(kind);
        services->acceptsSignIn = acceptsSignIn;
        runtime.provide<GameServices>(services);
        relay = make<shell::AchievementRelay>(store, Value::record({{"KPS2_pyromaniac", "id-7"}}));
        // Even if initializing, signing in and loading the player follow one another, their 10 ms
        // answers take 30 ms, well within this step.
        runtime.advance(100);
    }

    static void report(std::string text) {
        Stage::current().dispatchEvent(TextEvent(classic::ModuleEvents::MEDAL_DATA, std::move(text)));
    }

    Runtime runtime;
    std::shared_ptr<Store> store = Store::open("main", "DUZ_RELEASE");
    std::shared_ptr<FakeGameServices> services;
    std::shared_ptr<shell::AchievementRelay> relay;
};

// The first five reports leave no trace: they are empty, not a known medal, without a usable
// number, or at zero progress. A level progress of 13 earns both KPS_rivevedire_1 and
// KPS_rivevedire_12, and on the desktop nothing goes to the service.
TEST_F(AchievementRelay, ReportsThatCountAreRememberedOnTheDesktop) {
    start(DeviceProfile::desktop());
    for (const char* text : {"", "TEST,0.5", "Air Burst", "KPS2_air_burst,x", "KPS1_level_progress,0",
                             "KPS2_pyromaniac,1", "KPS1_level_progress,13"})
        report(text);
    EXPECT_EQ(store->data()["medals"].toJson(),
              R"({"KPS2_pyromaniac":true,"KPS_rivevedire_1":true,"KPS_rivevedire_12":true})");
    EXPECT_EQ(services->unlocked, "");
}

TEST_F(AchievementRelay, IosUnlocksByNameAndResendsAfterSigningIn) {
    store->data().set("medals", Value::record({{"KPS_rivevedire_12", true}}));
    start(DeviceProfile::iosPhone(), GameServices::Kind::GameCenter);
    report("KPS3_killXPeople,1");
    EXPECT_EQ(std::exchange(services->unlocked, {}), "KPS3_killXPeople ");

    // The exchange above emptied the record, so what is found now was sent again during these ten
    // seconds, in this order.
    runtime.advance(10'000);
    EXPECT_TRUE(services->unlocked.starts_with("KPS_rivevedire_1 KPS_rivevedire_12 KPS3_killXPeople "));
}

// Only KPS2_pyromaniac is in the table given to the relay, so it goes out as id-7 and the other
// medal is held back.
TEST_F(AchievementRelay, AndroidSendsOnlyWhatTheStoreKnows) {
    start(DeviceProfile::androidPhone(), GameServices::Kind::GooglePlayGames);
    report("KPS3_killXPeople,1");
    report("KPS2_pyromaniac,1");
    EXPECT_EQ(services->unlocked, "id-7 ");
}

TEST_F(AchievementRelay, TheMedalsButtonSignsInFirstAndIgnoresHastyClicks) {
    start(DeviceProfile::androidPhone(), GameServices::Kind::GooglePlayGames, false);
    services->acceptsSignIn = true;
    const auto button = make<Sprite>();

    // The sign-in at the start was declined, so nobody is signed in yet, and a new request could
    // be answered only once the clock moves.
    relay->showMedalsMobile(button.get());
    EXPECT_EQ(services->views, 0);
    runtime.advance(9000);
    relay->showMedalsMobile(button.get());
    EXPECT_EQ(services->views, 1);

    // One second is enough for the next click to count, while the second of two clicks at the same
    // instant opens nothing.
    runtime.advance(1000);
    relay->showMedalsMobile(button.get());
    relay->showMedalsMobile(button.get());
    EXPECT_EQ(services->views, 2);
}

} // namespace
} // namespace ks::test
