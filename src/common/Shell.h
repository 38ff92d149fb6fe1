#pragma once

#include <memory>
#include <string>

namespace ks::inline platform {
class Stage;
}

namespace ks::common {

class Level;

/// What the game needs of the application shell above it. The shell provides its own to the runtime
/// (`provide<Shell>`); without one, as in a solver, no campaign level is current and reports go nowhere.
class Shell {
public:
    virtual ~Shell() = default;

    static Shell& current();

    /// The campaign level being played; none in the menu, the editor, its test play and a shared castle.
    virtual std::shared_ptr<Level> curLevel() const { return nullptr; }

    /// Whether the level-testing robot is playing, and how a level tells it of a failure.
    virtual bool autoPlay() const { return false; }
    virtual void addFailedLevel() {}

    /// A value below 1 is ignored.
    virtual void submitSteamAchievement(const std::string& /*name*/, double /*value*/, bool /*isRank*/ = false) {}

    /// Puts the border back on top of everything, and the control bar on top of the border.
    virtual void updateGameBorder(Stage&) {}
    /// Puts what the shell keeps over every screen, its control bar and its border, back above a message.
    virtual void raiseOwnControls(Stage&) {}

    /// Whether the player is on one of Wandrel's own screens, where its words need not say which game they are about:
    /// false on the title (unless Wandrel's slot chooser is open on it), in the intros before it and in a classic game.
    virtual bool showsWandrel() const { return true; }
};

} // namespace ks::common
