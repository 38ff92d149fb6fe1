/*
 * Exercises a store from outside: it saves, spoils the files or the disk, restarts, and checks
 * which values come back. The tests share the `OneStore` fixture, whose `level` and `saveLevel`
 * stand for the store's whole content. Two saves in a row leave the older level in the previous
 * copy, which several tests rely on to tell which copy served. The last test kills real writer
 * processes instead of simulating a fault.
 */
#include "platform/store/Store.h"
#include "platform/core/Files.h"
#include "support/FaultyDisk.h"
#include "support/OneStore.h"
#include "support/ScratchFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <sys/wait.h>

namespace ks::test {
namespace {

/// One store in a save folder of its own.
class StoreTest : public testing::Test, protected OneStore {};

TEST_F(StoreTest, OnlyWhatWasFlushedSurvivesARestart) {
    // Values that a careless format would spoil: a number above the signed 32-bit range, text with
    // a line break, quotes and a letter outside ASCII, and a nested record.
    store()->data().set("castles", Value::list({4294967295.0, "Tür\n\"1\"", Value::record({{"won", true}})}));
    Value live = store()->data()["castles"];
    live.push(0.1);
    ASSERT_EQ(store()->flush(), FlushResult::FLUSHED);
    // A deep copy, since `live` still shares the list inside the store and the next push would
    // otherwise change the expected value too.
    const Value flushed = store()->data().deepCopy();
    live.push("unsaved");

    restart();
    EXPECT_EQ(store()->data(), flushed);
    // Three values plus the 0.1 pushed through `live`; "unsaved" came after the flush.
    EXPECT_EQ(flushed["castles"].size(), 4u);
}

TEST_F(StoreTest, EachModuleAndNameHasItsOwnFileInsideTheFolder) {
    // Joined with a plain "+", both {"a+b", ""} and {"a", "b+"} would give "a+b+", and "b%2B" is
    // what percent-encoding makes of "b+". The names with dots and slashes would lead out of the
    // folder if used as they are.
    const std::pair<const char*, const char*> keys[] = {{"a", "b"},  {"c", "b"}, {"a+b", ""},    {"a", "b+"},
                                                        {"..", "x"}, {"", ""},   {"../x", "/y"}, {"a", "b%2B"}};
    for (const auto& [module, name] : keys) {
        // A store that is not empty here would be sharing its file with an earlier key.
        EXPECT_EQ(Store::open(module, name)->data().size(), 0u) << module << name;
        Store::open(module, name)->data().set("key", 1);
        Store::open(module, name)->flush();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(runtime->saveFolder), {}), std::ssize(keys));
}

TEST_F(StoreTest, ClearingLeavesNoCopyToComeBack) {
    saveLevel(1);
    // Moves level 1 into the previous copy, which would come back after the restart if clearing
    // removed only the current one.
    saveLevel(2);
    store()->clear();
    EXPECT_EQ(level(), 0);
    restart();
    EXPECT_EQ(level(), 0);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndThePreviousCopyServes) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); }, [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes[bytes.size() - 2] = '7'; }, // still good JSON
    };
    int number = 0;
    for (const auto& damage : damages) {
        saveLevel(1);
        saveLevel(2);
        std::string bytes = readFile(file);
        damage(bytes);
        writeFile(file, bytes);
        restart();
        EXPECT_EQ(level(), 1);
        EXPECT_EQ(readFile(file.string() + ".damaged" + std::to_string(++number)), bytes);
    }
}

TEST_F(StoreTest, DamageThatCouldNotBeSetAsideNeverReplacesTheGoodCopy) {
    saveLevel(1);
    saveLevel(2);
    writeFile(file, "noise");
    restart();
    // The opening that follows can read but not move the damaged file, so the noise stays under
    // the store's own name.
    FaultyDisk& disk = FaultyDisk::install();
    disk.readOnly = true;
    EXPECT_EQ(level(), 1);
    disk.readOnly = false;
    ASSERT_EQ(saveLevel(3), FlushResult::FLUSHED);

    writeFile(file, "more noise");
    restart();
    // Had the save of level 3 turned the noise into the previous copy, there would be no good copy
    // left to serve here.
    EXPECT_EQ(level(), 1);
}

TEST_F(StoreTest, DiskFaultsAreReportedAndLeaveTheOldSaveWhole) {
    saveLevel(1);
    restart();
    FaultyDisk& disk = FaultyDisk::install();
    disk.full = true;
    EXPECT_EQ(saveLevel(2), FlushResult::NO_SPACE);
    // The disk is still full as well, so this also settles that a read-only disk is reported as a
    // failure and not as lack of space.
    disk.readOnly = true;
    EXPECT_EQ(saveLevel(3), FlushResult::FAILED);
    restart();
    EXPECT_EQ(level(), 1);
}

TEST_F(StoreTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewStore) {
    // Lifetimes cycle through 30 steps of 173 us, so the kills land all over the write, the sync and the rename.
    constexpr int KILLS = 1000;
    constexpr int STEPS = 30;
    saveLevel(1);
    for (int round = 1; round <= KILLS; ++round) {
        const int before = level();
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Round 1 gives 346 us, round 29 gives 5190 and round 30 starts over at 173. The timer
            // is set in the child because a forked process does not inherit one.
            const itimerval lifetime{.it_value = {.tv_usec = (round % STEPS + 1) * 173}};
            setitimer(ITIMER_REAL, &lifetime, nullptr);
            // Never returns, so the child cannot run on into the rest of the test; only the alarm
            // ends it.
            for (;;)
                saveLevel(level() + 1);
        }
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGALRM);
        restart();
        // The child may have finished several saves, so any higher level is right. A lost store
        // would read as 0, below the 1 saved at the start.
        ASSERT_GE(level(), before);
    }
}

} // namespace
} // namespace ks::test
