#include "platform/core/Files.h"
#include "platform/store/Disk.h"
#include "platform/store/Store.h"
#include "support/FaultyDisk.h"
#include "support/OneStore.h"
#include "support/ScratchFolder.h"

#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <zlib.h>

namespace ks::test {
namespace {

namespace fs = std::filesystem;

/// The bytes of a sound copy that holds `json`, padded with blanks to `size` bytes.
std::string soundCopy(std::string json, std::size_t size) {
    constexpr std::size_t HEADING = std::string_view("keepsmash store 1 01234567\n").size();
    json.resize(size - HEADING, ' ');
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(json.data()), json.size());
    return fmt::format("keepsmash store 1 {:08x}\n{}", sum, json);
}

/// A FIFO whose writer waits for a reader, to hand it a copy that would serve.
class WaitingWriter {
public:
    WaitingWriter(const fs::path& fifo, std::string bytes) {
        if (::mkfifo(fifo.c_str(), 0600) != 0)
            throw std::system_error(errno, std::generic_category(), fifo.string());
        // The FIFO is reached through this wherever it is moved to, and no file made later at its name is.
        node = ::open(fifo.c_str(), O_PATH | O_CLOEXEC);
        writer = std::thread([this, bytes = std::move(bytes)] {
            // A reader that leaves at once must not end the test.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            if (const int end = ::open(reached().c_str(), O_WRONLY | O_CLOEXEC); end >= 0) {
                [[maybe_unused]] const ssize_t written = ::write(end, bytes.data(), bytes.size());
                ::close(end);
            }
        });
    }
    WaitingWriter(const WaitingWriter&) = delete;
    WaitingWriter& operator=(const WaitingWriter&) = delete;

    /// Lets the writer go, if nobody read: with a reader open until it is done, it never waits, however late it
    /// comes to the FIFO.
    ~WaitingWriter() {
        const int reader = ::open(reached().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer.join();
        ::close(reader);
        ::close(node);
    }

private:
    std::string reached() const { return fmt::format("/proc/self/fd/{}", node); }

    int node = -1;
    std::thread writer;
};

void fillFolder(const fs::path& folder) {
    fs::create_directory(folder);
    writeFile(folder / "inside", "kept");
}

constexpr std::uintmax_t TWO_GIB = std::uintmax_t{2} << 30;

/// Leaves the store's newest copy a whole new one with no current copy beside it, which the run that `saves` begins
/// could not rename into place as it opened the store: its next save does that first.
void leaveTheNewestUnfinished(OneStore& saves) {
    saves.restart();
    fs::rename(saves.file, saves.file.string() + ".new");
    FaultyDisk::install().readOnly = true;
    ASSERT_EQ(saves.level(), 1);
    ASSERT_FALSE(fs::exists(saves.file));
    Runtime::current().provide<Disk>(std::make_shared<Disk>());
}

// Something that a save's write or rename would not replace, at a name that it writes or renames to, is set aside
// first; so is what stands at the current copy's name when the save first makes the newest copy, a new one left
// unfinished, current.
TEST(StrangeEntries, SomethingOtherThanAFileWhereASaveWritesOrRenamesIsSetAsideAndTheSaveGoesThrough) {
    const struct {
        const char* suffix;
        std::function<void(const fs::path&)> make;
        bool newestLeftUnfinished = false;
    } cases[] = {
        {".new", fillFolder},
        {".previous", fillFolder},
        {".previous", [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }},
        {"", fillFolder, true},
    };
    for (const auto& [suffix, make, newestLeftUnfinished] : cases) {
        SCOPED_TRACE(*suffix ? suffix : "the current name, the newest copy left unfinished");
        OneStore saves;
        const fs::path entry = saves.file.string() + suffix;
        ASSERT_EQ(saves.saveLevel(1), FlushResult::FLUSHED);
        if (newestLeftUnfinished)
            ASSERT_NO_FATAL_FAILURE(leaveTheNewestUnfinished(saves));
        make(entry);
        const fs::file_type type = fs::symlink_status(entry).type();

        EXPECT_EQ(saves.saveLevel(2), FlushResult::FLUSHED);
        EXPECT_EQ(saves.saveLevel(3), FlushResult::FLUSHED);
        saves.restart();
        EXPECT_EQ(saves.level(), 3);
        EXPECT_EQ(saves.damage(), StoreDamage::NONE);
        EXPECT_EQ(fs::symlink_status(saves.aside(1)).type(), type);
        if (type == fs::file_type::directory)
            EXPECT_EQ(readFile(saves.aside(1) / "inside"), "kept");
    }
}

TEST(StrangeEntries, WhatIsNotARegularFileInTheStoresPlaceIsADamagedCopyAndSetAside) {
    const struct {
        const char* what;
        std::function<void(const fs::path& file, const fs::path& elsewhere)> make;
    } cases[] = {
        {"a link to /dev/zero", [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/zero", file); }},
        {"a link to nothing",
         [](const fs::path& file, const fs::path& elsewhere) { fs::create_symlink(elsewhere / "missing", file); }},
        {"a link to a sound copy",
         [](const fs::path& file, const fs::path& elsewhere) {
             writeFile(elsewhere / "sound", soundCopy(R"({"level":3})", 100));
             fs::create_symlink(elsewhere / "sound", file);
         }},
        {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); }},
    };
    for (const auto& [what, make] : cases) {
        OneStore saves;
        saves.saveLevel(1);
        saves.saveLevel(2);
        fs::remove(saves.file);
        make(saves.file, saves.folder.path);
        const fs::file_type type = fs::symlink_status(saves.file).type();

        saves.restart();
        EXPECT_EQ(saves.level(), 1) << what;
        EXPECT_EQ(saves.damage(), StoreDamage::LAST_SAVE_LOST) << what;
        EXPECT_EQ(fs::symlink_status(saves.aside(1)).type(), type) << what;
        EXPECT_EQ(saves.saveLevel(4), FlushResult::FLUSHED) << what;
        saves.restart();
        EXPECT_EQ(saves.level(), 4) << what;
        EXPECT_EQ(saves.damage(), StoreDamage::NONE) << what;
    }
}

TEST(StrangeEntries, AFIFOInTheStoresPlaceIsNeverOpened) {
    OneStore saves;
    saves.saveLevel(1);
    saves.saveLevel(2);
    fs::remove(saves.file);
    const WaitingWriter writer(saves.file, soundCopy(R"({"level":3})", 100));

    saves.restart();
    EXPECT_EQ(saves.level(), 1);
    EXPECT_EQ(saves.damage(), StoreDamage::LAST_SAVE_LOST);
    EXPECT_EQ(fs::symlink_status(saves.aside(1)).type(), fs::file_type::fifo);
}

TEST(StrangeEntries, ACopyLargerThanTheBoundIsDamagedAndSetAsideUnread) {
    constexpr std::size_t BOUND = StoreFile::LARGEST_COPY;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool serves;
    } cases[] = {
        {"a sound copy of the bound", [](const fs::path& file) { writeFile(file, soundCopy(R"({"level":3})", BOUND)); },
         true},
        {"a sound copy one byte past the bound",
         [](const fs::path& file) { writeFile(file, soundCopy(R"({"level":3})", BOUND + 1)); }, false},
        {"a sparse file of 2 GiB",
         [](const fs::path& file) {
             writeFile(file, "");
             fs::resize_file(file, TWO_GIB);
         },
         false},
    };
    for (const auto& [what, make, serves] : cases) {
        OneStore saves;
        saves.saveLevel(1);
        saves.saveLevel(2);
        make(saves.file);
        const std::uintmax_t size = fs::file_size(saves.file);

        saves.restart();
        EXPECT_EQ(saves.level(), serves ? 3 : 1) << what;
        EXPECT_EQ(saves.damage(), serves ? StoreDamage::NONE : StoreDamage::LAST_SAVE_LOST) << what;
        if (!serves)
            EXPECT_EQ(fs::file_size(saves.aside(1)), size) << what;
    }
}

TEST(StrangeEntries, ASaveLargerThanTheBoundIsRefusedAndTheStoredCopiesStay) {
    OneStore saves;
    saves.saveLevel(1);
    saves.store()->data().set("castles", std::string(StoreFile::LARGEST_COPY, 'x'));
    EXPECT_EQ(saves.saveLevel(2), FlushResult::TOO_LARGE);
    EXPECT_FALSE(fs::exists(saves.file.string() + ".new"));

    saves.restart();
    EXPECT_EQ(saves.level(), 1);
    EXPECT_EQ(saves.damage(), StoreDamage::NONE);
}

/// Links that somebody else put among a store's files, pointing out of the save folder.
class SaveFolderLinks : public testing::Test, protected OneStore {
protected:
    void SetUp() override {
        writeFile(outside, "not the game's");
        std::filesystem::create_directories(saves);
    }

    const std::filesystem::path outside = folder.path / "outside";
};

TEST_F(SaveFolderLinks, AreReplacedAndNeverWrittenThrough) {
    const std::filesystem::path unmade = folder.path / "unmade";
    const struct {
        const char* suffix;
        std::filesystem::path target;
    } links[] = {{".new", outside}, {".new", unmade}, {"", outside}, {".previous", outside}};
    int level = 0;
    for (const auto& [suffix, target] : links) {
        const std::filesystem::path link = file.string() + suffix;
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
        ASSERT_EQ(saveLevel(++level), FlushResult::FLUSHED) << link << " to " << target;
        EXPECT_EQ(readFile(outside), "not the game's") << link << " to " << target;
        EXPECT_FALSE(std::filesystem::exists(unmade)) << link << " to " << target;
        EXPECT_FALSE(std::filesystem::is_symlink(file)) << link << " to " << target;
        saveLevel(level);
    }
    restart();
    EXPECT_EQ(Store::open("game", "progress")->data()["level"].intOr(0), level);
}

TEST_F(SaveFolderLinks, AStaleNewFileIsReplaced) {
    writeFile(file.string() + ".new", "left by a write that was cut short");
    ASSERT_EQ(saveLevel(1), FlushResult::FLUSHED);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    restart();
    EXPECT_EQ(Store::open("game", "progress")->data()["level"].intOr(0), 1);
}

} // namespace
} // namespace ks::test
