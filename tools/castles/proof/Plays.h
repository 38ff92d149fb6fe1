#pragma once

#include "games/Rehearsal.h"

#include <filesystem>
#include <string_view>
#include <vector>

/// The recorded throws that prove Wandrel's castles. They are test data; the game never reads them.
namespace ks::castles {

using games::Throw;
using Play = std::vector<Throw>;

/// From the project's root.
std::filesystem::path playsFile(std::string_view level);

/// A line to a play, and in it "ammunition,start,swing" for each throw. The first play earns the most medals.
std::vector<Play> readPlays(std::string_view level);
void writePlays(std::string_view level, const std::vector<Play>& plays);

} // namespace ks::castles
