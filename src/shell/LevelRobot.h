#pragma once

#include "platform/core/Runtime.h"

#include <functional>
#include <memory>
#include <vector>

namespace ks::inline platform {
class KeyboardEvent;
}

namespace ks::shell {

class ModuleHost;
class ScreenFlow;

/// A tester's aid that Ctrl+Shift+A switches on: it shows the campaign's levels one after another, for a fixed time
/// each. The arrows step through them and G repeats one. While a classic game is shown, its keys belong to that game
/// and the robot shows nothing over it. While something waits for the player's answer (`awaitsAnswer`), the robot
/// waits too, keys and clock alike: it would carry the question away from its screen and over a level, under the king.
/// `Main` owns it.
class LevelRobot : public Object {
public:
    LevelRobot(ScreenFlow& flow, const std::shared_ptr<ModuleHost>& modules, std::function<bool()> awaitsAnswer);

    /// Somebody was crushed in a castle that nobody attacked.
    void addFailedLevel();

    bool autoPlay = false;
    /// The index of the level to play.
    int autoPlayValue = 40;

    /// Replays each level in search of the lowest crush limit that its people survive. Set from a debugger.
    bool autoPlayTestVizor = false;
    /// The limit under test, by level; 1 marks a level that is not searched.
    std::vector<int> vizorLevels;

protected:
    void setUp() override;

private:
    void onKeyDown(KeyboardEvent& event);
    void stepBack(int levels);
    void autoPlayEndFunction();
    bool narrowSearch();
    void playLevel();
    void endAfter(Millis delay);
    int* limitUnderTest();
    bool showsAClassicGame() const;

    ScreenFlow& flow;
    std::weak_ptr<ModuleHost> modules;
    std::function<bool()> awaitsAnswer;
    bool repeat = false;
    int searchStep;
    TimerId pendingEnd{};
};

} // namespace ks::shell
