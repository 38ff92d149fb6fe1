/*
 * Takes achievement reports from a stage event or from submit(), stores each new one and passes it
 * to the phone's game services if there are any. Reports funnel through submit(), which turns
 * counts into achievements, into mobileAchievement(), which stores before it sends. What could not
 * be sent is therefore repeated from the store, a while after start-up and after a sign-in. A null
 * services pointer means that there is only the store.
 */
#include "shell/AchievementRelay.h"

#include "classic/module/ModuleEvents.h"
#include "game/GameSettings.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/store/Store.h"
#include "shell/ShellStore.h"
#include "utils/StringUtil.h"

#include <algorithm>

namespace ks::shell {
namespace {

using game::GameSettings;

constexpr std::string_view MEDALS_KEY = "medals";
constexpr Millis RESEND_DELAY = 10'000;
constexpr double DIMMED = 0.5;
constexpr Millis DIM_FOR_VIEW = 1000;
constexpr Millis DIM_FOR_SIGN_IN = 10'000;

/// Game 1 reports how many castles are crushed; these counts earn an achievement.
constexpr std::string_view GAME1_PROGRESS = "KPS1_level_progress";
struct Milestone {
    const char* name;
    int castles;
};
constexpr Milestone GAME1_MILESTONES[] = {
    {"KPS_rivevedire_1", 1}, {"KPS_rivevedire_12", 12}, {"KPS_rivevedire_24", 24}};

} // namespace

AchievementRelay::AchievementRelay(std::shared_ptr<Store> store, Value storeIdentifiers)
    : store(std::move(store)), achDictionary(std::move(storeIdentifiers)) {}

void AchievementRelay::setUp() {
    Stage::current().addEventListener(classic::ModuleEvents::MEDAL_DATA, {this, &AchievementRelay::onMedalData});
    // A record from an earlier run may hold achievements that never reached the services. Without
    // one, an empty record is made for mobileAchievement() to fill.
    if (store->data()[MEDALS_KEY].isRecord())
        resendLater();
    else
        store->data().set(MEDALS_KEY, Value::record());
    if (GameSettings::isMobile())
        setupMobileServices();
}

void AchievementRelay::onMedalData(TextEvent& event) {
    // The text is a name and perhaps a number, such as "KPS1_level_progress,12". A missing number
    // fails the comparisons in submit(), so a plain name without one earns nothing.
    const std::vector<std::string> pieces = utils::StringUtil::split(event.text, ',');
    if (!pieces.empty())
        submit(pieces[0], pieces.size() > 1 ? parseNumber(pieces[1]) : NOT_A_NUMBER);
}

void AchievementRelay::submit(const std::string& name, double value) {
    // A milestone's own name counts as that much progress, whatever value came with it.
    // "KPS_rivevedire_12" becomes a count of 12 and so earns the milestone for 1 castle as well.
    for (const Milestone& milestone : GAME1_MILESTONES)
        if (name == milestone.name)
            return submit(std::string(GAME1_PROGRESS), milestone.castles);

    if (name == GAME1_PROGRESS) {
        // Goes through the whole table, since one count can earn several: 13 earns the milestones
        // for 1 and 12.
        for (const Milestone& milestone : GAME1_MILESTONES)
            if (value >= milestone.castles)
                mobileAchievement(milestone.name);
    } else if (value >= 1) {
        mobileAchievement(name);
    }
}

void AchievementRelay::mobileAchievement(const std::string& name) {
    // Games report the same achievements again and again, and each flush waits for the disk.
    if (Value medals = store->data()[MEDALS_KEY]; !medals.has(name)) {
        medals.set(name, true);
        writeShellStore(*store);
    }
    // Checked only after storing, so that an achievement earned without services is kept for a
    // later resend.
    if (!services || !services->supportsAchievements())
        return;
    // iOS uses the name itself as the identifier. Elsewhere the dictionary translates it, and a
    // name without an entry is not sent.
    const std::string identifier = GameSettings::isMobileIOS() ? name : achDictionary[name].textOr("");
    if (!identifier.empty())
        services->unlockAchievement(identifier);
}

void AchievementRelay::resendLater() {
    Runtime::current().setTimeout(RESEND_DELAY, {this, &AchievementRelay::getOldAchievements});
}

void AchievementRelay::getOldAchievements() {
    // Held by value, because submit() can add to the stored record during the loop, as when
    // "KPS_rivevedire_12" brings in a missing "KPS_rivevedire_1".
    const Value::Record earned = store->data()[MEDALS_KEY].members();
    for (const auto& [name, flag] : earned)
        submit(name, 1);
}

void AchievementRelay::setupMobileServices() {
    GameServices* offered = Runtime::current().findService<GameServices>();
    // The first kind that the device supports wins, and Google Play Games is asked about first.
    for (const auto each : {GameServices::Kind::GooglePlayGames, GameServices::Kind::GameCenter}) {
        if (offered && offered->supports(each)) {
            services = offered;
            kind = each;
            return connect({});
        }
    }
}

void AchievementRelay::connect(Callback<> whenPlayerLoaded) {
    const Callback<bool> onSignInReport{this, [this, whenPlayerLoaded](bool success) {
                                            if (success)
                                                onSignedIn(whenPlayerLoaded);
                                        }};
    // Signing in has to wait until initialize() reports back. Game Center is asked to sign in
    // regardless, Google Play Games only when nobody is signed in.
    services->initialize(kind, {this, [this, onSignInReport] {
                                    if (kind == GameServices::Kind::GameCenter || !services->isSignedIn())
                                        services->signIn(onSignInReport);
                                }});
}

void AchievementRelay::onSignedIn(Callback<> whenPlayerLoaded) {
    resendLater();
    // Only Google Play Games goes on to load a player, so whenPlayerLoaded is not called for Game
    // Center.
    if (kind == GameServices::Kind::GameCenter)
        return;
    services->registerPlayer();
    services->loadPlayer({this, [whenPlayerLoaded](bool loaded) {
                              if (loaded)
                                  whenPlayerLoaded();
                          }});
}

void AchievementRelay::showMedalsMobile(DisplayObject* button) {
    if (!services)
        return;
    if (GameSettings::isMobileIOS())
        return services->showAchievements();

    const bool signedIn = services->isSignedIn();
    if (button) {
        // The alpha doubles as a lock: below 1, an earlier press is still being dealt with.
        if (button->alpha() < 1)
            return;
        button->setAlpha(DIMMED);
        // The time alone ends the dimming, whether or not the sign-in works out: 1 second for the
        // list, 10 when a sign-in comes first.
        Runtime::current().setTimeout(signedIn ? DIM_FOR_VIEW : DIM_FOR_SIGN_IN,
                                      {button, [button] { button->setAlpha(1); }});
    }
    // The call after signing in passes no button, since the one still dimmed would make it return
    // early.
    if (signedIn)
        services->showAchievements();
    else
        connect({this, [this] { showMedalsMobile(nullptr); }});
}

} // namespace ks::shell
