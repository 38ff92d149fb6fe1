/*
 * Gives a test a real file system of a chosen size that it can fill up. The constructor forks a
 * child, which mounts a tmpfs in user and mount namespaces of its own and reports the outcome
 * through a pipe. That mount does not show in the parent's namespace, so the parent reaches it
 * through the child's root under /proc. The child must therefore stay alive while the files are in
 * use, and the destructor ends it. When a step fails, `fault` says which.
 */
#include "support/SmallFileSystem.h"

#include "platform/core/Error.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ks::test {
namespace {

/// A forked child of a process with threads may only make system calls, so everything is prepared before the fork.
struct Plan {
    std::string uidMap, gidMap, options, mountPoint;
};

bool writeText(const char* file, const std::string& text) {
    const int descriptor = ::open(file, O_WRONLY | O_CLOEXEC);
    // The kernel takes an ID map in one write, so a short count is a failure rather than something
    // to continue.
    const bool written = descriptor >= 0 && ::write(descriptor, text.data(), text.size()) == ssize_t(text.size());
    if (descriptor >= 0)
        ::close(descriptor);
    return written;
}

/// The steps of the child, in order, as a message names them.
constexpr const char* STEPS[] = {"", "make a user and mount namespace", "map its users", "mount the file system"};

/// The step that failed, with `errno` set, or 0.
int mountAlone(const Plan& plan) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return 1;
    // Without privileges, gid_map can be written only once setgroups is denied, so the order
    // matters.
    if (!writeText("/proc/self/setgroups", "deny") || !writeText("/proc/self/uid_map", plan.uidMap) ||
        !writeText("/proc/self/gid_map", plan.gidMap))
        return 2;
    if (::mount("keepsmash", plan.mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, plan.options.c_str()) != 0)
        return 3;
    return 0;
}

/// Runs in the child: mounts, reports the step that failed and its errno, and waits to be killed.
[[noreturn]] void holdFileSystem(const Plan& plan, int report) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int step = mountAlone(plan);
    const std::array<int, 2> outcome{step, step ? errno : 0};
    if (::write(report, outcome.data(), sizeof outcome) != sizeof outcome)
        ::_exit(1);
    for (;;)
        ::pause();
}

} // namespace

SmallFileSystem::SmallFileSystem(std::size_t bytes) {
    std::string pattern = std::filesystem::temp_directory_path() / "keepsmash-small-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw Error("Cannot make " + pattern);
    mountPoint = pattern;
    // Each map makes the caller's own ID 0 inside the namespace: user 1000 gives "0 1000 1", a
    // range of one ID.
    const Plan plan{.uidMap = fmt::format("0 {} 1", ::getuid()),
                    .gidMap = fmt::format("0 {} 1", ::getgid()),
                    .options = fmt::format("size={}", bytes),
                    .mountPoint = mountPoint};
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0)
        throw Error("Cannot make a pipe.");
    holder = ::fork();
    if (holder == 0)
        holdFileSystem(plan, pipe[1]);
    ::close(pipe[1]);
    // Stands if no report comes: a failed fork keeps its errno, and a child that dies early ends
    // the read short, which gives ECHILD.
    std::array<int, 2> outcome{1, holder < 0 ? errno : ECHILD};
    if (holder > 0 && ::read(pipe[0], outcome.data(), sizeof outcome) != sizeof outcome)
        outcome = {1, ECHILD};
    ::close(pipe[0]);
    if (const auto [step, code] = outcome; step != 0) {
        fault = fmt::format("This kernel lets no user mount a file system of their own (could not {}: {}), so no disk "
                            "can be filled for real here.",
                            STEPS[step], std::strerror(code));
        return;
    }
    root = fmt::format("/proc/{}/root{}", holder, mountPoint.string());
    if (std::error_code error; !std::filesystem::is_directory(root, error))
        fault = fmt::format("The file system is mounted, but {} cannot be reached ({}).", root.string(),
                            error ? error.message() : "no folder");
}

SmallFileSystem::~SmallFileSystem() {
    // After a failed fork this is -1, which kill would take as every process it may signal.
    if (holder > 0) {
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
    }
    std::error_code ignored;
    // The mount was the child's alone, so here the folder is still empty and a plain remove is
    // enough.
    std::filesystem::remove(mountPoint, ignored);
}

void SmallFileSystem::fill() const {
    const int descriptor = ::open(filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw Error(fmt::format("Cannot open {}: {}", filler().string(), std::strerror(errno)));
    const std::string block(4096, 'x');
    // A write near the limit may store part of a block, so the loop runs until one stores nothing.
    while (::write(descriptor, block.data(), block.size()) > 0) {
    }
    // Kept before close, which may change errno.
    const int fault = errno;
    ::close(descriptor);
    if (fault != ENOSPC)
        throw Error(fmt::format("Filling {} failed: {}", filler().string(), std::strerror(fault)));
}

void SmallFileSystem::makeRoom() const {
    std::filesystem::remove(filler());
}

} // namespace ks::test
