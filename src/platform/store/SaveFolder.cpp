#include "platform/store/SaveFolder.h"

#include "platform/store/Disk.h"
#include "platform/store/StoreLog.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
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

/// Whether another process holds the lock of the folder at `folder`. The lock is let go at once.
bool heldByAnother(const std::filesystem::path& folder, Disk& disk) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    bool held = false;
    try {
        disk.lock(descriptor, folder);
    } catch (const DiskError& error) {
        held = error.isLockHeld();
    }
    ::close(descriptor);
    return held;
}

void closeLock(int& descriptor) {
    if (descriptor >= 0)
        ::close(std::exchange(descriptor, -1));
}

/// The lock file, made if need be, or -1 when anything but a regular file has its name or it cannot be opened.
int openLockFile(const std::filesystem::path& lock) {
    // A folder, a link, a FIFO or a device there is never opened, nor is a link followed, so that the claim neither
    // waits nor makes a file outside the folder.
    struct stat status {};
    if (::lstat(lock.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return -1;
    // A lock needs no write access, but a network file system may lock only what is open for writing.
    for (const int access : {O_RDWR, O_RDONLY}) {
        const int descriptor =
            ::open(lock.c_str(), access | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (descriptor < 0)
            continue;
        // Something else may have taken the file's place since it was looked at.
        if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
            return descriptor;
        ::close(descriptor);
        return -1;
    }
    return -1;
}

/// Whether the lock was taken; false when the file system offers none there, with why in `fault`. Throws the
/// `DiskError` that says `isLockHeld`.
bool takeLock(Disk& disk, int descriptor, const std::filesystem::path& path, std::error_code& fault) {
    try {
        disk.lock(descriptor, path);
        return true;
    } catch (const DiskError& error) {
        if (error.isLockHeld())
            throw;
        fault = error.reason();
        return false;
    }
}

} // namespace

SaveFolder SaveFolder::claim(const std::filesystem::path& given) {
    Disk disk;
    return claim(given, disk);
}

SaveFolder SaveFolder::claim(const std::filesystem::path& given, Disk& disk) {
    std::filesystem::path folder = withoutSeparator(given);
    if (folder.empty())
        return {folder, Claim::UNUSABLE, std::make_error_code(std::errc::no_such_file_or_directory)};
    std::error_code fault;
    if (folder.native().size() + 1 + ROOM_FOR_NAMES >= PATH_MAX)
        return {folder, Claim::UNUSABLE, std::make_error_code(std::errc::filename_too_long)};
    std::filesystem::create_directories(folder, fault);
    if (!fault && !std::filesystem::is_directory(folder, fault) && !fault)
        fault = std::make_error_code(std::errc::not_a_directory);
    if (fault)
        return {folder, Claim::UNUSABLE, fault};

    SaveFolder claimed(folder, Claim::OWNED, {});
    try {
        // The folder is locked first, so that a copy that finds it held has made nothing in it.
        claimed.folderLock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (claimed.folderLock < 0)
            claimed.lockFault = lastError();
        else if (!takeLock(disk, claimed.folderLock, folder, claimed.lockFault))
            closeLock(claimed.folderLock);
        const std::filesystem::path lockFile = folder / LOCK_NAME;
        claimed.fileLock = openLockFile(lockFile);
        std::error_code fileFault;
        if (claimed.fileLock >= 0 && !takeLock(disk, claimed.fileLock, lockFile, fileFault))
            closeLock(claimed.fileLock);
    } catch (const DiskError& held) {
        return {folder, Claim::IN_USE, held.reason()};
    }
    // Neither lock needs write access, so the locks say nothing of whether the stores can be written.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return {folder, Claim::UNUSABLE, lastError(), canBeRead(folder)};
    return claimed;
}

SaveFolder::SaveFolder(std::filesystem::path folder, Claim claimed, std::error_code fault, bool readable)
    : folder(std::move(folder)), claimed(claimed), fault(fault), readable(readable) {}

SaveFolder::SaveFolder(SaveFolder&& other) noexcept
    : folder(std::move(other.folder)), claimed(other.claimed), fault(other.fault), readable(other.readable),
      told(other.told), madeAgain(other.madeAgain), folderLock(std::exchange(other.folderLock, -1)),
      fileLock(std::exchange(other.fileLock, -1)), lockFault(other.lockFault), toldLost(std::move(other.toldLost)) {}

SaveFolder& SaveFolder::operator=(SaveFolder&& other) noexcept {
    if (this != &other) {
        release();
        folder = std::move(other.folder);
        claimed = other.claimed;
        fault = other.fault;
        readable = other.readable;
        told = other.told;
        madeAgain = other.madeAgain;
        folderLock = std::exchange(other.folderLock, -1);
        fileLock = std::exchange(other.fileLock, -1);
        lockFault = other.lockFault;
        toldLost = std::move(other.toldLost);
    }
    return *this;
}

SaveFolder::~SaveFolder() {
    release();
}

void SaveFolder::release() {
    closeLock(folderLock);
    closeLock(fileLock);
}

SaveFolder::Hold SaveFolder::holdItsPath(Disk& disk) {
    const Hold hold = lookAtItsPath(disk);
    if (hold == Hold::HELD)
        toldLost.clear();
    return hold;
}

SaveFolder::Hold SaveFolder::lookAtItsPath(Disk& disk) {
    // A folder that was not claimed holds nothing of this run's to lose.
    if (claimed != Claim::OWNED)
        return Hold::HELD;
    struct stat named {};
    if (::stat(folder.c_str(), &named) == 0) {
        // Without the folder's own lock there is nothing to tell the folder at its name by.
        struct stat locked {};
        if (folderLock < 0 ||
            (::fstat(folderLock, &locked) == 0 && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino))
            return Hold::HELD;
        return heldByAnother(folder, disk) ? Hold::IN_USE : Hold::REPLACED;
    }
    if (errno != ENOENT)
        return folderLock < 0 ? Hold::HELD : lostBecause("Looking at", lastError());
    // Nothing has its name: this run makes the folder again, and only a folder that it made itself is taken.
    std::error_code fault;
    if (std::filesystem::create_directories(folder.parent_path(), fault); fault)
        return lostBecause("Making again", fault);
    try {
        disk.makeFolder(folder);
    } catch (const DiskError& error) {
        return !error.isNameTaken()          ? lostBecause("Making again", error.reason())
               : heldByAnother(folder, disk) ? Hold::IN_USE
                                             : Hold::REPLACED;
    }
    SaveFolder again = claim(folder, disk);
    if (again.claimed == Claim::IN_USE)
        return Hold::IN_USE;
    if (again.claimed != Claim::OWNED)
        return lostBecause("Claiming again", again.fault);
    // A folder that could be locked and now cannot would no longer refuse another copy.
    if (folderLock >= 0 && again.folderLock < 0)
        return lostBecause("Locking again", again.lockFault);
    release();
    folderLock = std::exchange(again.folderLock, -1);
    fileLock = std::exchange(again.fileLock, -1);
    madeAgain = true;
    return Hold::HELD;
}

SaveFolder::Hold SaveFolder::lostBecause(std::string_view doing, std::error_code why) {
    // A save looks again, and so does every save after it until the folder is held: the log hears each fault once.
    if (std::string line = fmt::format("{} the save folder failed: {}: {}", doing, folder.string(), why.message());
        line != toldLost)
        logStoreLine(toldLost = std::move(line));
    return Hold::LOST;
}

std::filesystem::path SaveFolder::storeFolder() const {
    return claimed == Claim::OWNED ? folder : std::filesystem::path();
}

std::filesystem::path SaveFolder::readOnlyFolder() const {
    return claimed == Claim::UNUSABLE && readable ? folder : std::filesystem::path();
}

} // namespace ks::inline platform
