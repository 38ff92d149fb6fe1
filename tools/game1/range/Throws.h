#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Recorded throws, and the playing of them through the real input. A collapse is chaotic, so a recording holds only
/// if every frame falls as it did: always start with `awaitStartingFrame`, and wait only through these functions.
namespace ks::classic::game1 {

class Battle;

struct Throw {
    int ammunition;
    /// From the launch to the release.
    int swingFrames;
};

using Throws = std::vector<Throw>;

/// "3:130 2:127"
std::string toText(const Throws& throws);
/// A line for each castle, in order, which starts with the castle's index.
std::vector<Throws> readThrows(const std::filesystem::path& file);

/// Frames last a whole number of milliseconds, in a repeating pattern. This waits for the pattern's odd one out.
void awaitStartingFrame();
/// Sits out the opening shot of a battle that has just started, and answers any notice.
void awaitOpening();
/// Chooses the ammunition, swings, lets go and watches what falls; then reloads, unless the battle is decided.
void play(const Throw& shot, const Battle& battle);

} // namespace ks::classic::game1
