#pragma once

#include "proof/Trial.h"

#include <optional>

namespace ks::castles {

/// Where a play has led.
struct Outcome {
    Play play;
    bool won = false;
    int peopleLeft = 0;
    double score = 0;
    /// The medals that a win here and now gives.
    unsigned medals = 0;
    /// The indices of the ammunition that is not spent.
    std::vector<int> ammunition;
    std::vector<std::string> living;
    std::vector<std::string> fallen;
};

/// Judges the trial's medals, after which it cannot be played on.
Outcome conclude(Trial& trial, Play play);

/// What one more throw would lead to. The trial is untouched: a simulation cannot be copied, but a process can, so
/// the throw is made in a child. None when it cannot be made.
std::optional<Outcome> imagine(Trial& trial, Play play, const Throw& shot);

} // namespace ks::castles
