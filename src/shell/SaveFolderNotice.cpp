#include "shell/SaveFolderNotice.h"

#include "platform/core/Runtime.h"
#include "platform/store/SaveFolder.h"

#include <fmt/format.h>

namespace ks::shell {
namespace {

std::string reasonFor(std::error_code error) {
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::not_a_directory || condition == std::errc::file_exists)
        return "a file is in the way";
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
        return "it may not be written to";
    if (condition == std::errc::read_only_file_system)
        return "its disk is read-only";
    if (condition == std::errc::no_space_on_device)
        return "the disk is full";
    if (condition == std::errc::too_many_symbolic_link_levels)
        return "a link is in the way";
    if (condition == std::errc::is_a_directory)
        return "a folder is in the way";
    return fmt::format("of an error ({})", error.message());
}

} // namespace

std::string saveFolderNotice(const SaveFolder& folder) {
    constexpr std::string_view NOT_KEPT = "You can play on, but your progress will not be kept.";
    if (folder.path().empty())
        return fmt::format("There is no folder for saved games.\n{}", NOT_KEPT);
    return fmt::format("Games cannot be saved in\n{}\nbecause {}.\n{}", folder.path().string(),
                       reasonFor(folder.problem()), NOT_KEPT);
}

std::string takeSaveFolderNotice() {
    SaveFolder* folder = Runtime::current().findService<SaveFolder>();
    return folder && folder->takeUnusable() ? saveFolderNotice(*folder) : std::string();
}

} // namespace ks::shell
