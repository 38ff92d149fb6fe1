#pragma once

#include <filesystem>
#include <system_error>
#include <utility>

namespace ks::inline platform {

/// One process's hold on a save folder, for as long as the hold lives. Each store is read once and written back
/// whole, so two processes on one folder would each undo what the other saved: the first to claim a folder owns it,
/// and a later claim is refused while it runs. The hold is an advisory lock on a file in the folder, which the system
/// lets go when the process ends, however it ends.
class SaveFolder {
public:
    enum class Claim {
        OWNED,    ///< the stores may live there
        IN_USE,   ///< another process owns it
        UNUSABLE, ///< it cannot be made, locked or written to: see `problem`
    };

    /// The file whose lock is the hold. It stays in the folder, empty.
    static constexpr const char* LOCK_NAME = "saves.lock";

    /// Makes the folder if need be and takes its lock without waiting. Never throws.
    static SaveFolder claim(const std::filesystem::path& folder);

    SaveFolder(SaveFolder&& other) noexcept;
    SaveFolder& operator=(SaveFolder&& other) noexcept;
    ~SaveFolder();

    Claim state() const { return claimed; }
    /// The folder that was claimed, without a separator at its end; empty when there was none to claim.
    const std::filesystem::path& path() const { return folder; }
    /// Why the folder is unusable.
    std::error_code problem() const { return fault; }

    /// What `RuntimeOptions::saveFolder` should be: the folder when it is owned, else empty, which keeps the stores
    /// in memory.
    std::filesystem::path storeFolder() const;
    /// The folder when it is unusable only because it cannot be written to: the saves in it can still be read, so the
    /// stores start from them and keep what changes in memory. Empty otherwise.
    std::filesystem::path readOnlyFolder() const;

    /// Whether the folder is unusable, the first time that it is asked; false after that, so that it is told once.
    bool takeUnusable() { return claimed == Claim::UNUSABLE && !std::exchange(told, true); }

private:
    SaveFolder(std::filesystem::path folder, Claim claimed, std::error_code fault, int lock, bool readable = false);
    void release();

    std::filesystem::path folder;
    Claim claimed;
    std::error_code fault;
    int lock;
    bool readable;
    bool told = false;
};

} // namespace ks::inline platform
