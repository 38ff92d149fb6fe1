#pragma once

#include <string>

namespace ks::inline platform {
class SaveFolder;
}

namespace ks::shell {

/// What the player is told when the save folder could not be used: which folder, why, and that the progress of this
/// run will not be kept.
std::string saveFolderNotice(const SaveFolder& folder);

/// That notice for the current runtime's `SaveFolder`, the first time that it is asked; empty when the stores are
/// on the disk, or the notice was taken before.
std::string takeSaveFolderNotice();

} // namespace ks::shell
