#pragma once

#include <filesystem>
#include <system_error>
#include <utility>

namespace ks::inline platform {

class Disk;

/// One process's hold on a save folder, for as long as the hold lives. Each store is read once and written back
/// whole, so two processes on one folder would each undo what the other saved: the first to claim a folder owns it,
/// and a later claim is refused while it runs. The hold is an advisory lock on the folder itself, so that nothing
/// done to the files in it lets it go, and another on the file `LOCK_NAME` in it, which is all that older copies of
/// the game lock and look for. The system lets both go when the process ends, however it ends.
class SaveFolder {
public:
    enum class Claim {
        OWNED,    ///< the stores may live there
        IN_USE,   ///< another process owns it
        UNUSABLE, ///< it cannot be made or written to: see `problem`
    };

    /// The file that older copies of the game lock. It stays in the folder, empty. A lock needs no write access to
    /// it, and whatever else stands at that name (a folder, a link, a FIFO) is passed by and never opened.
    static constexpr const char* LOCK_NAME = "saves.lock";

    /// Makes the folder if need be and takes its locks without waiting, through `disk`. Where the file system offers
    /// no lock the folder is owned all the same, as it was before there were locks: see `refusesOthers`. Never throws.
    static SaveFolder claim(const std::filesystem::path& folder, Disk& disk);
    /// Through the system's own disk.
    static SaveFolder claim(const std::filesystem::path& folder);

    SaveFolder(SaveFolder&& other) noexcept;
    SaveFolder& operator=(SaveFolder&& other) noexcept;
    ~SaveFolder();

    Claim state() const { return claimed; }
    /// The folder that was claimed, without a separator at its end; empty when there was none to claim.
    const std::filesystem::path& path() const { return folder; }
    /// Why the folder is unusable.
    std::error_code problem() const { return fault; }
    /// Whether a copy started later on this folder is refused while this hold lives. False on a folder that is owned
    /// where the file system offers no lock, a network folder say: see `lockProblem` for why.
    bool refusesOthers() const { return folderLock >= 0 || fileLock >= 0; }
    std::error_code lockProblem() const { return lockFault; }
    /// Whether the folder at `path` is the one that is locked. Once it was moved away or deleted, a folder at its
    /// name, made if need be, is locked in its place; but while another copy of the game holds it, nothing may be
    /// written there.
    bool holdsItsPath();

    /// What `RuntimeOptions::saveFolder` should be: the folder when it is owned, else empty, which keeps the stores
    /// in memory.
    std::filesystem::path storeFolder() const;
    /// The folder when it is unusable only because it cannot be written to: the saves in it can still be read, so the
    /// stores start from them and keep what changes in memory. Empty otherwise.
    std::filesystem::path readOnlyFolder() const;

    /// Whether the folder is unusable, the first time that it is asked; false after that, so that it is told once.
    bool takeUnusable() { return claimed == Claim::UNUSABLE && !std::exchange(told, true); }

private:
    SaveFolder(std::filesystem::path folder, Claim claimed, std::error_code fault, bool readable = false);
    void release();

    std::filesystem::path folder;
    Claim claimed;
    std::error_code fault;
    bool readable;
    bool told = false;
    /// Open descriptors of the folder and of `LOCK_NAME`, each while it holds its lock; -1 otherwise.
    int folderLock = -1;
    int fileLock = -1;
    std::error_code lockFault;
};

} // namespace ks::inline platform
