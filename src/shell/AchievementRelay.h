#pragma once

#include "platform/core/Value.h"
#include "platform/online/GameServices.h"

#include <memory>
#include <optional>
#include <string>

namespace ks::inline platform {
class DisplayObject;
class Store;
class TextEvent;
} // namespace ks::inline platform

namespace ks::shell {

/// Where the achievements of all five games end. It remembers each in the shell's store and, on a phone, passes it
/// on to the game services, again after every sign-in. `Main` owns it.
class AchievementRelay : public Object {
public:
    /// `storeIdentifiers` is a record from an achievement's name to what the Android store calls it.
    AchievementRelay(std::shared_ptr<Store> store, Value storeIdentifiers);

    /// A value below 1, or one that is no number, is ignored.
    void submit(const std::string& name, double value);

    /// Opens the phone's own list of achievements, signing in first if need be. A button that asked is dimmed and
    /// ignored for a while.
    void showMedalsMobile(DisplayObject* button);

protected:
    void setUp() override;

private:
    void onMedalData(TextEvent& event);
    void mobileAchievement(const std::string& name);
    void getOldAchievements();
    void resendLater();
    void setupMobileServices();
    void connect(Callback<> whenPlayerLoaded);
    void onSignedIn(Callback<> whenPlayerLoaded);

    std::shared_ptr<Store> store;
    Value achDictionary;
    /// A service of the runtime; null where the device supports neither kind.
    GameServices* services = nullptr;
    GameServices::Kind kind{};
};

} // namespace ks::shell
