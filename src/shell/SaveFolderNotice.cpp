/*
 * Words the message that tells the player why games cannot be saved. `takeSaveFolderNotice` asks
 * the folder whether there is something to tell, and `saveFolderNotice` joins the shortened path
 * to a plain reason.
 */
#include "shell/SaveFolderNotice.h"

#include "platform/core/Runtime.h"
#include "platform/store/SaveFolder.h"

#include <cstdlib>
#include <fmt/format.h>

namespace ks::shell {
namespace {

// Each result has to read on after "because" in the notice. The system's code is first turned into
// its portable condition, so that the comparisons hold on different platforms.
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
    if (condition == std::errc::filename_too_long)
        return "its path is too long";
    return fmt::format("of an error ({})", error.message());
}

} // namespace

std::string shortenedPath(std::string path, std::string_view home) {
    constexpr size_t LONGEST = 60;
    constexpr std::string_view ELIDED = "\u2026";
    // The home folder must end at a separator: with "/home/me", the path "/home/me/saves" becomes
    // "~/saves", but "/home/me2" stays whole. A home of "/" is left alone.
    if (!home.empty() && home != "/" && path.starts_with(home) &&
        (path.size() == home.size() || path[home.size()] == '/'))
        path = "~" + path.substr(home.size());
    if (path.size() <= LONGEST)
        return path;
    // The start says where it lies, and the end which folder it is; a character is never cut in two.
    const auto startOfCharacter = [&path](size_t at) {
        while (at > 0 && at < path.size() && (static_cast<unsigned char>(path[at]) & 0xC0) == 0x80)
            --at;
        return at;
    };
    // Lengths are in bytes. A plain path of 100 keeps its first 20 and last 40 around the
    // ellipsis.
    const size_t head = startOfCharacter(LONGEST / 3);
    size_t tail = path.size() - (LONGEST - LONGEST / 3);
    // Bytes of the form 10xxxxxx continue a UTF-8 character. The head moves back over them and the
    // tail forward, so both parts can only get shorter.
    while (tail < path.size() && (static_cast<unsigned char>(path[tail]) & 0xC0) == 0x80)
        ++tail;
    return path.substr(0, head) + std::string(ELIDED) + path.substr(tail);
}

std::string saveFolderNotice(const SaveFolder& folder) {
    constexpr std::string_view NOT_KEPT = "You can play on, but your progress will not be kept.";
    if (folder.path().empty())
        return fmt::format("There is no folder for saved games.\n{}", NOT_KEPT);
    const char* home = std::getenv("HOME");
    return fmt::format("Games cannot be saved in\n{}\nbecause {}.\n{}",
                       shortenedPath(folder.path().string(), home ? home : ""), reasonFor(folder.problem()), NOT_KEPT);
}

std::string takeSaveFolderNotice() {
    SaveFolder* folder = Runtime::current().findService<SaveFolder>();
    // An empty text means that there is nothing to tell.
    return folder && folder->takeUnusable() ? saveFolderNotice(*folder) : std::string();
}

} // namespace ks::shell
