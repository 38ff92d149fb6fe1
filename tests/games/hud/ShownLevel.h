#pragma once

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "engine/managers/EntityManager.h"
#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/Block.h"
#include "games/dynamics/weapons/SiegeWeapon.h"
#include "harness/Driver.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace ks::games {

using common::Global;

/// A level screen with its real renderers and HUD. A test fails if it logs an error or asks for a missing sound.
class ShownLevel : public testing::Test {
protected:
    static constexpr Point SKY{400, 200};
    /// Steps from the start of the trebuchet's swing to its release.
    static constexpr unsigned FLAT_THROW = 39;
    static constexpr unsigned BACKWARDS_THROW = 5;

    ShownLevel();
    ~ShownLevel() override;

    /// The same castle twice running keeps its record.
    void start(std::string_view castle, bool restarted = false);
    void skipLessons();
    void takeAim();
    void swing(unsigned steps);
    /// Clicks the king away, and waits until he has gone.
    void hearKing(std::string_view line);
    std::string state() const { return game->player()->curState(); }
    Point onStage(Point world) const;
    template <class T = Block>
    std::shared_ptr<T> find(std::string_view targetname = {}) const {
        return game->kernel()->entityManager->find<T>(targetname);
    }

    /// The time until the condition holds.
    static Millis timeUntil(const std::function<bool()>& condition);
    static Millis timeUntilShown(std::string_view text);
    static Millis timeUntilFound(std::string_view name);
    /// Leaves a picture for a person to look at, if KEEPSMASH_SHOTS names a folder.
    static void keepShot(std::string_view name);

    Runtime runtime;
    std::shared_ptr<common::Level> record;
    std::shared_ptr<Game> game;
    /// The screen's events since it started, without their prefix and with a blank after each.
    std::string events;
};

} // namespace ks::games
