#pragma once

#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"

#include <cerrno>
#include <functional>
#include <set>
#include <vector>

namespace ks::test {

/// The real disk, with faults to order. File permissions cannot do this for tests that run as root.
class FaultyDisk : public Disk {
public:
    /// Becomes the current runtime's disk.
    static FaultyDisk& install() {
        return static_cast<FaultyDisk&>(Runtime::current().provide<Disk>(std::make_shared<FaultyDisk>()));
    }

    /// Files that are there cannot be read; a missing one is still none.
    bool unreadable = false;
    /// Only these cannot be read.
    std::set<std::filesystem::path> unreadableFiles;
    bool readOnly = false;
    /// A write stores half of its bytes and fails.
    bool full = false;
    /// So does a write of a file that this holds, when it is set.
    std::function<bool(const std::filesystem::path&)> fullFor;
    /// Every file written, in order.
    std::vector<std::filesystem::path> written;

    std::optional<std::string> read(const std::filesystem::path& path, std::size_t mostBytes) override {
        std::error_code error;
        failIf((unreadable || unreadableFiles.contains(path)) && std::filesystem::exists(path, error), path, EIO);
        return Disk::read(path, mostBytes);
    }

    void write(const std::filesystem::path& path, std::string_view bytes) override {
        failIf(readOnly, path, EROFS);
        written.push_back(path);
        const bool refused = full || (fullFor && fullFor(path));
        Disk::write(path, refused ? bytes.substr(0, bytes.size() / 2) : bytes);
        failIf(refused, path, ENOSPC);
    }

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        failIf(readOnly, to, EROFS);
        Disk::rename(from, to);
    }

    void renameToUnused(const std::filesystem::path& from, const std::filesystem::path& to) override {
        failIf(readOnly, to, EROFS);
        Disk::renameToUnused(from, to);
    }

    void remove(const std::filesystem::path& path) override {
        failIf(readOnly, path, EROFS);
        Disk::remove(path);
    }

private:
    static void failIf(bool fault, const std::filesystem::path& path, int code) {
        if (fault)
            throw DiskError(path, code);
    }
};

} // namespace ks::test
