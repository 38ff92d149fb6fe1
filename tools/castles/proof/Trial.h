#pragma once

#include "proof/Plays.h"

#include <memory>
#include <string>
#include <vector>

namespace ks::games {
class Block;
}

namespace ks::castles {

/// One play of a campaign level by a patient player, who watches each shot to its end before taking the next.
class Trial {
public:
    explicit Trial(const common::Level& level);

    /// Leaves the castle alone for ten seconds, and says what went wrong; nothing, if it stood.
    std::string faultWhenUntouched();

    /// The earliest step at which a player could start the next swing.
    unsigned nextStart() const;
    /// False when the throw cannot be made.
    bool take(const Throw& shot);

    bool won() const { return rehearsal.won(); }
    games::Player& player() const { return rehearsal.player(); }
    /// A bit for each medal that is earned.
    unsigned medals() const;

    /// The people and animals, by kind: those alive, and the others in the order in which they died.
    std::vector<std::string> living() const;
    const std::vector<std::string>& fallen() const { return dead; }
    int peopleLeft() const;

private:
    void run(unsigned steps);

    games::Rehearsal rehearsal;
    std::vector<std::pair<std::shared_ptr<games::Block>, std::string>> alive;
    std::vector<std::string> dead;
};

/// What the plays fail to show; nothing, if each wins, they open at two different moments, and they earn every medal.
std::string faultOfProof(const common::Level& level, const std::vector<Play>& plays);

/// Fills `Global`'s level tables, unless they are filled.
void loadLevels();

} // namespace ks::castles
