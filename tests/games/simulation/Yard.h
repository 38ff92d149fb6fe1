#pragma once

#include "debug/Debug.h"
#include "engine/dynamics/EntityBundle.h"
#include "engine/managers/PrototypeManager.h"
#include "games/GameKernel.h"
#include "games/Rehearsal.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/Block.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace ks::games {

/// Bare grassland with a player and a trebuchet, on which a test places what it needs. No error may be logged.
class Yard : public testing::Test {
protected:
    static constexpr double GROUND = -125;

    Yard() { open(); }
    ~Yard() override { EXPECT_EQ(debug::Debug::loggedErrors(), std::vector<std::string>()); }

    /// Starts afresh, with that record for the player.
    void open(const Bundle& playerRecord = {}, const std::string& weapon = "Trebuchet");

    /// Stands a block upright with its underside `height` above the ground.
    template <class T = Block>
    std::shared_ptr<T> put(std::string_view name, double x, double height = 0) {
        return std::dynamic_pointer_cast<T>(putBlock(name, x, height));
    }
    /// Sends a projectile off from a place, as if the player had thrown it.
    std::shared_ptr<Block> shoot(std::string_view name, double x, double height, Point velocity);
    /// Adds a kind of block for this test alone.
    void define(std::string_view classname, std::string_view name, const Bundle& keys);

    void run(Seconds time) { level->run(static_cast<unsigned>(time * 30)); }
    GameKernel& kernel() { return level->kernel(); }
    Player& player() { return level->player(); }
    std::vector<std::shared_ptr<Block>> blocks(std::string_view name = {});
    std::vector<std::shared_ptr<Block>> pieces();

    Runtime runtime;
    std::optional<Rehearsal> level;

private:
    std::shared_ptr<Block> prepare(std::string_view name);
    std::shared_ptr<Block> putBlock(std::string_view name, double x, double height);
};

} // namespace ks::games
