#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace ks::test {

/// A real file system of its own, small enough to fill. A child process mounts it in a user and mount namespace of
/// its own, which needs no privileges, and holds it until this object goes; the test reaches it through that
/// process's view of the files. Where the kernel lets no user make namespaces, `unavailable` says why.
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::size_t bytes);
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    ~SmallFileSystem();

    /// Empty when the file system is there.
    const std::string& unavailable() const { return fault; }
    /// Its root.
    const std::filesystem::path& path() const { return root; }

    /// Takes up all the space that is left, with a file of its own.
    void fill() const;
    /// Gives that space back.
    void makeRoom() const;

private:
    std::filesystem::path filler() const { return root / "filler"; }

    std::filesystem::path mountPoint;
    std::filesystem::path root;
    std::string fault;
    pid_t holder = -1;
};

} // namespace ks::test
