#pragma once

#include "platform/core/Callback.h"

#include <string>

namespace ks::inline platform {

/// A phone's own sign-in and achievements. A port provides one to the `Runtime`; the desktop has none.
/// Reports come later, between frames, and say whether the step succeeded.
class GameServices {
public:
    enum class Kind { GooglePlayGames, GameCenter };

    virtual ~GameServices() = default;

    virtual bool supports(Kind kind) const = 0;
    virtual void initialize(Kind kind, Callback<> onInitialized) = 0;

    virtual bool isSignedIn() const = 0;
    virtual void signIn(Callback<bool> report) = 0;
    virtual void registerPlayer() = 0;
    virtual void loadPlayer(Callback<bool> report) = 0;

    virtual bool supportsAchievements() const = 0;
    virtual void unlockAchievement(const std::string& identifier) = 0;
    virtual void showAchievements() = 0;
};

} // namespace ks::inline platform
