#pragma once

#include "proof/Play.h"

namespace ks::classic::game2 {
class Game;
}

namespace ks::classic::game2::proof {

/// Makes throws in a running level, always to the same timetable, and lets the runtime's frames pass meanwhile.
/// This one calls the level; a subclass may work the controls instead.
class Gunner {
public:
    explicit Gunner(Game& game) : game(game) {}
    virtual ~Gunner() = default;

    /// Lets the opening pass, if it has not yet.
    void awaitFirstTurn();
    /// Returns when the castle has fallen or come to rest.
    void take(const Throw& shot);
    bool hasWon() const;

protected:
    /// These three must take no time.
    virtual void press();
    virtual void load(int projectileIndex);
    virtual void detonate();
    /// Comes well before `load`, and may take a few frames.
    virtual void reachFor(int /*projectileIndex*/) {}

    Game& game;

private:
    void runTo(unsigned frame);
    void run(int frames);
    void awaitRest();
    bool isAtRest() const;
};

} // namespace ks::classic::game2::proof
