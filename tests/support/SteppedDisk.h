#pragma once

#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ks::test {

/// The real disk, with each operation that reaches the system counted, so that a save can be failed, or cut short,
/// at each of its steps in turn.
class SteppedDisk : public Disk {
public:
    enum class Fault {
        /// The step fails with an I/O error and changes nothing; the steps after it are made.
        FAIL,
        /// The run ends at the step: it and every step after it change nothing, as if the process were killed before
        /// it, and the bytes of a file that were not synced are lost with the run (see `loseWhatWasNotSynced`).
        END,
    };

    /// Becomes the current runtime's disk.
    static SteppedDisk& install() {
        return static_cast<SteppedDisk&>(Runtime::current().provide<Disk>(std::make_shared<SteppedDisk>()));
    }

    /// The steps made so far.
    int steps() const { return count; }
    /// The `step`th step from now, counting from 1, meets `fault`.
    void faultAt(int step, Fault fault) {
        faultStep = count + step;
        faultKind = fault;
    }
    /// Whether a step has met its fault.
    bool faulted() const { return faultStep > 0 && count >= faultStep; }

    /// What a start after the end finds, the worst that the medium may hold: each rename whose folder was not synced
    /// since is undone, newest first, and each file whose bytes were written and not synced since is empty.
    void loseWhatWasNotSynced() {
        for (auto move = unsyncedMoves.rbegin(); move != unsyncedMoves.rend(); ++move) {
            std::filesystem::rename(move->to, move->from);
            if (unsynced.erase(move->to))
                unsynced.insert(move->from);
            if (move->replaced)
                std::ofstream(move->to, std::ios::binary) << *move->replaced;
        }
        unsyncedMoves.clear();
        for (const std::filesystem::path& file : unsynced)
            if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file)))
                std::filesystem::resize_file(file, 0);
        unsynced.clear();
    }

    std::optional<std::string> read(const std::filesystem::path& path, std::size_t mostBytes) override {
        step(path);
        return Disk::read(path, mostBytes);
    }

    void write(const std::filesystem::path& path, std::string_view bytes) override {
        step(path);
        writing = path;
        try {
            Disk::write(path, bytes);
        } catch (...) {
            writing.clear();
            throw;
        }
        writing.clear();
    }

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        step(to);
        carried(from, to, [&] { Disk::rename(from, to); });
    }

    void renameToUnused(const std::filesystem::path& from, const std::filesystem::path& to) override {
        step(to);
        carried(from, to, [&] { Disk::renameToUnused(from, to); });
    }

    void renameExclusively(const std::filesystem::path& from, const std::filesystem::path& to) override {
        step(to);
        Disk::renameExclusively(from, to);
    }

    void lock(int descriptor, const std::filesystem::path& path) override {
        step(path);
        Disk::lock(descriptor, path);
    }

    void sync(int descriptor, const std::filesystem::path& path) override {
        step(path);
        Disk::sync(descriptor, path);
        unsynced.erase(path);
        std::erase_if(unsyncedMoves, [&](const Moved& move) { return move.to.parent_path() == path; });
    }

    void makeFolder(const std::filesystem::path& folder) override {
        step(folder);
        Disk::makeFolder(folder);
    }

    void remove(const std::filesystem::path& path) override {
        step(path);
        Disk::remove(path);
        // A write removes what has the name and makes the file anew: until its sync, its bytes may not be on the
        // medium.
        if (path == writing)
            unsynced.insert(path);
    }

    std::filesystem::file_type type(const std::filesystem::path& path) override {
        step(path);
        return Disk::type(path);
    }

    std::vector<std::filesystem::path> list(const std::filesystem::path& folder) override {
        step(folder);
        return Disk::list(folder);
    }

private:
    void step(const std::filesystem::path& path) {
        ++count;
        if (faultStep > 0 && (count == faultStep || (faultKind == Fault::END && count > faultStep)))
            throw DiskError(path, EIO);
    }

    /// A rename that the folder's sync has not yet made lasting.
    struct Moved {
        std::filesystem::path from;
        std::filesystem::path to;
        /// The file that it replaced.
        std::optional<std::string> replaced;
    };

    /// Makes a rename, and carries what was not synced of the file to its new name once the name has moved, whether
    /// the rename then answers or throws (its folder's sync may fail). Until that sync, the rename is not lasting.
    template <class Rename>
    void carried(const std::filesystem::path& from, const std::filesystem::path& to, Rename rename) {
        const bool notSynced = unsynced.contains(from);
        std::optional<std::string> replaced;
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(to))) {
            std::ifstream file(to, std::ios::binary);
            replaced.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        // Before the rename, whose own sync of the folder makes it lasting.
        unsyncedMoves.push_back({from, to, std::move(replaced)});
        const auto carry = [&] {
            if (std::filesystem::exists(std::filesystem::symlink_status(from))) {
                // It did not move, so its folder was not synced since it was noted, and it is still the last.
                unsyncedMoves.pop_back();
                return;
            }
            unsynced.erase(from);
            unsynced.erase(to);
            if (notSynced)
                unsynced.insert(to);
        };
        try {
            rename();
        } catch (...) {
            carry();
            throw;
        }
        carry();
    }

    int count = 0;
    int faultStep = 0;
    Fault faultKind = Fault::FAIL;
    std::set<std::filesystem::path> unsynced;
    std::vector<Moved> unsyncedMoves;
    /// The file that a write is making.
    std::filesystem::path writing;
};

} // namespace ks::test
