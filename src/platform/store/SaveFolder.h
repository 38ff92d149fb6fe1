#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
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
    /// Room left in the folder's path for the names of the files in it. The longest that the game's stores make, a
    /// copy set aside from a classic edition's ("Keepsmash1BZ+KeepsmashVZ3.store.damaged" and nine digits), has 48
    /// characters; a folder whose path leaves less cannot hold saves.
    static constexpr std::size_t ROOM_FOR_NAMES = 48;

    /// Whether a copy started later on this folder is refused whatever is done to the files in it while this hold
    /// lives. False on a folder that is owned where the file system cannot lock the folder itself, a network folder
    /// say, even where it locks `LOCK_NAME`, which can be deleted: see `lockProblem` for why.
    bool refusesOthers() const { return folderLock >= 0; }
    std::error_code lockProblem() const { return lockFault; }

    /// What a save finds at the folder's name.
    enum class Hold {
        HELD,     ///< the folder that is locked, or one that this run made again at its name
        IN_USE,   ///< another copy of the game holds the folder that stands at its name
        REPLACED, ///< it was moved away, and what stands at its name was not made by this run
        LOST,     ///< it is gone and cannot be made again and locked, or its name cannot be looked at
    };
    /// Whether the folder at `path` is the one that is locked. Once it was deleted, or moved away with nothing put at
    /// its name, it is made again and locked as the claim locks it, also where the folder itself cannot be locked, so
    /// that `LOCK_NAME` holds off another copy again. Where it cannot be made, claimed, or locked itself as the one
    /// before was, the answer is `LOST`, and a folder that was made stays, unlocked, to be taken as any folder that
    /// this run did not make. A folder that another copy made at its name is never taken: that copy may have saved
    /// there, and nothing of it was read. Where the folder itself cannot be locked there is nothing to tell such a
    /// folder by, and whatever folder has its name is taken as held.
    /// The folder is made through `disk`, and the locks are taken through it as the claim takes them.
    Hold holdItsPath(Disk& disk);
    /// Whether `holdItsPath` made the folder again since this was last asked: the copies of every store were lost.
    bool madeAgainSinceLastAsked() { return std::exchange(madeAgain, false); }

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
    Hold lookAtItsPath(Disk& disk);
    /// Logs what was being done to the folder when the system gave `why`, unless that was the last thing logged
    /// since the folder was last held; answers `LOST`.
    Hold lostBecause(std::string_view doing, std::error_code why);

    std::filesystem::path folder;
    Claim claimed;
    std::error_code fault;
    bool readable;
    bool told = false;
    bool madeAgain = false;
    /// Open descriptors of the folder and of `LOCK_NAME`, each while it holds its lock; -1 otherwise.
    int folderLock = -1;
    int fileLock = -1;
    std::error_code lockFault;
    /// The last line that `lostBecause` logged.
    std::string toldLost;
};

} // namespace ks::inline platform
