#include "platform/store/SaveFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ks::inline platform {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// "/saves/" and "/saves" are one folder, and a message names it without the separator.
std::filesystem::path withoutSeparator(const std::filesystem::path& folder) {
    const std::filesystem::path normal = folder.lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

/// Whether the saves already in a folder that cannot be written to may still be read.
bool canBeRead(const std::filesystem::path& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), R_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

SaveFolder SaveFolder::claim(const std::filesystem::path& given) {
    std::filesystem::path folder = withoutSeparator(given);
    if (folder.empty())
        return {folder, Claim::UNUSABLE, std::make_error_code(std::errc::no_such_file_or_directory), -1};
    std::error_code fault;
    std::filesystem::create_directories(folder, fault);
    if (!fault && !std::filesystem::is_directory(folder, fault) && !fault)
        fault = std::make_error_code(std::errc::not_a_directory);
    if (fault)
        return {folder, Claim::UNUSABLE, fault, -1};

    // A link in the lock's place is not followed, so that the claim never makes a file outside the folder.
    const int lock = ::open((folder / LOCK_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0) {
        const std::error_code error = lastError();
        return {folder, Claim::UNUSABLE, error, -1, canBeRead(folder)};
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const std::error_code error = lastError();
        ::close(lock);
        return {folder, error == std::errc::operation_would_block ? Claim::IN_USE : Claim::UNUSABLE, error, -1};
    }
    // The lock file may be left from a run when the folder could still be written to.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        const std::error_code error = lastError();
        ::close(lock);
        return {folder, Claim::UNUSABLE, error, -1, canBeRead(folder)};
    }
    return {folder, Claim::OWNED, {}, lock};
}

SaveFolder::SaveFolder(std::filesystem::path folder, Claim claimed, std::error_code fault, int lock, bool readable)
    : folder(std::move(folder)), claimed(claimed), fault(fault), lock(lock), readable(readable) {}

SaveFolder::SaveFolder(SaveFolder&& other) noexcept
    : folder(std::move(other.folder)), claimed(other.claimed), fault(other.fault), lock(std::exchange(other.lock, -1)),
      readable(other.readable), told(other.told) {}

SaveFolder& SaveFolder::operator=(SaveFolder&& other) noexcept {
    if (this != &other) {
        release();
        folder = std::move(other.folder);
        claimed = other.claimed;
        fault = other.fault;
        lock = std::exchange(other.lock, -1);
        readable = other.readable;
        told = other.told;
    }
    return *this;
}

SaveFolder::~SaveFolder() {
    release();
}

void SaveFolder::release() {
    if (lock >= 0)
        ::close(std::exchange(lock, -1));
}

std::filesystem::path SaveFolder::storeFolder() const {
    return claimed == Claim::OWNED ? folder : std::filesystem::path();
}

std::filesystem::path SaveFolder::readOnlyFolder() const {
    return claimed == Claim::UNUSABLE && readable ? folder : std::filesystem::path();
}

} // namespace ks::inline platform
