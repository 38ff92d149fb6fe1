#pragma once

#include <string>
#include <string_view>

namespace ks::inline platform {
class SaveFolder;
}

namespace ks::shell {

/// A path short enough to read in a message: the home folder as "~", and the middle of a long one left out.
std::string shortenedPath(std::string path, std::string_view home);

/// What the player is told when the save folder could not be used: which folder, why, and that the progress of this
/// run will not be kept.
std::string saveFolderNotice(const SaveFolder& folder);

/// That notice for the current runtime's `SaveFolder`, the first time that it is asked; empty when the stores are
/// on the disk, or the notice was taken before.
std::string takeSaveFolderNotice();

} // namespace ks::shell
