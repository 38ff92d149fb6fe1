#pragma once

#include "solver/Outcome.h"

#include <deque>

namespace ks::castles {

/// Looks for plays of one level that between them earn every medal, and that win in more than one way.
/// It grows a tree of plays, always from the position that promises most for a goal that is still open.
class Search {
public:
    explicit Search(const common::Level& level);

    /// Tries every throw from up to `effort` positions.
    void run(int effort);

    bool isComplete() const { return missingMedals() == 0 && hasTwoOpenings(); }
    unsigned missingMedals() const;
    /// Whether wins start with at least two different moments of release.
    bool hasTwoOpenings() const;

    std::vector<const Outcome*> wins() const;
    /// The fewest wins that show all that was found, the one with the most medals first.
    std::vector<Play> proof() const;

    /// How many of some plays win when every shot is let go at a random one of the moments that hit.
    int carelessWins(int attempts) const;
    const std::vector<unsigned>& hittingSwings() const { return swings; }

private:
    struct Medal {
        std::string type;
        std::string target;
        size_t maxShots;
    };
    struct Position : Outcome {
        bool expanded = false;
    };

    void expand(Position& from);
    Position* mostPromising(unsigned medalBit, bool needsNewOpening);
    double promise(const Position& position, unsigned medalBit) const;

    const common::Level& level;
    std::vector<Medal> medals;
    std::vector<unsigned> swings;
    std::deque<Position> positions;
};

} // namespace ks::castles
