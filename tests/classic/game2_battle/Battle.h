#pragma once

#include "classic/game2/GameContext.h"
#include "classic/game2/core/Game.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/core/siege/Projectile.h"
#include "classic/game2/core/siege/Trebuchet.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ks::classic::game2 {
class UndeadGame;
}

namespace ks::test {

/// A wooden hut with a king in it, on a stone floor: three projectiles, and gold within three throws.
std::string stoneTower();
/// Flat ground with these entries, where every projectile is allowed.
classic::game2::DizeroCode castleOf(std::vector<std::string> entries);

/// Stands in for the module's root: runs one level at a time on the stage, and keeps what the levels tell it.
class Battle {
public:
    explicit Battle(const classic::ModuleEdition& edition = classic::KPS2BZ);
    /// Fails the test if a sound was missing.
    ~Battle();

    classic::game2::Game& open(const std::string& code, double delay = 1,
                               const classic::game2::Game::Options& options = {});
    /// Runs until the opening is over and the camera rests on the trebuchet.
    classic::game2::Game& play(std::vector<std::string> entries);
    classic::game2::UndeadGame& openUndeadDay(unsigned day, std::vector<std::string> owned = {"rw"}, unsigned gold = 0);

    /// Through the HUD's wheel.
    void choose(std::string_view projectile);
    /// Two presses, so many frames apart.
    void throwAfter(int frames);
    /// Puts a launched projectile at a point of the castle's own area.
    std::shared_ptr<classic::game2::Projectile> drop(std::string_view code, Point at, Point velocity = {0, 200});
    void pressField();
    void run(int frames) { runtime.advanceFrames(frames); }
    /// The number of frames that it took; fails the test after `limit`.
    int runUntil(const std::function<bool()>& condition, int limit = 2000);

    int count(std::string_view eventType) const;
    int earned(int achievement) const;
    bool hears(std::string_view sound) const { return context->sound().isPlaying(sound); }
    std::string text(std::string_view field) const;

    Runtime runtime;
    std::shared_ptr<classic::game2::GameContext> context;
    std::shared_ptr<classic::game2::Level> level;
    std::vector<classic::game2::KPS2Event> events;
    std::vector<int> achievements;

private:
    void host(std::shared_ptr<classic::game2::Level> next);

    std::string castle;
};

} // namespace ks::test
