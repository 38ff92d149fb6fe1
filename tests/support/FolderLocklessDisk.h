#pragma once

#include "platform/store/Disk.h"

#include <filesystem>
#include <sys/stat.h>

namespace ks::test {

/// A file system that locks files but not folders, as network ones answer `EBADF` for a folder opened to read; or,
/// with `files` false, one that locks nothing.
class FolderLocklessDisk : public Disk {
public:
    FolderLocklessDisk(int code, bool files) : code(code), files(files) {}

    void lock(int descriptor, const std::filesystem::path& path) override {
        struct stat status {};
        if (!files || (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)))
            throw DiskError(path, code);
        Disk::lock(descriptor, path);
    }

private:
    int code;
    bool files;
};

} // namespace ks::test
