#include "classic/game2/enums/DizeroCode.h"
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "harness/Driver.h"
#include "openers/Openers.h"
#include "platform/store/Store.h"
#include "shell/ScreenKeys.h"
#include "support/Journey.h"
#include "support/SmallFileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using debug::Debug;

/// Room for every store of the collection, and quick to fill.
constexpr std::size_t DISK_BYTES = std::size_t{512} * 1024;
constexpr const char* LEVELS[] = {"grassland_0", "grassland_1"};

/// What the three kinds of store hold, read back by a new run.
struct Saved {
    std::string quality;
    std::vector<std::string> levelsWon;
    std::vector<std::string> castles;

    bool operator==(const Saved&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Saved& saved) {
    return out << fmt::format("quality {}, levels {}, castles {}", saved.quality, saved.levelsWon, saved.castles);
}

/// The application saving on a real file system that has no room left: the shell's store, Wandrel's store and a
/// classic game's store.
class FullDisk : public testing::Test {
protected:
    FullDisk() : disk(DISK_BYTES) {}
    ~FullDisk() override { quit(); }

    void SetUp() override {
        if (!disk.unavailable().empty())
            GTEST_SKIP() << disk.unavailable();
    }

    /// A new run on the small disk, as far as the title menu.
    void restart() {
        quit();
        runtime.emplace(RuntimeOptions{.saveFolder = disk.path()});
        open("menu");
        Debug::setOutputCallback(unowned([this](const std::string& line) { log.push_back(line); }));
    }

    /// As a player saves each kind: a quality chosen on the control bar, a level of Wandrel won, and a castle saved
    /// in game 2's builder.
    static void makeSaves(const char* level, std::string_view castle) {
        open("menu");
        click("BTN_Q");
        open("map");
        Global::levels().getLevel(level)->setCompleted(true);
        Global::save();
        // The messages that the saves failed hold everything else back until each is answered in its turn.
        while (waitUntil([] { return find("OKBtn") != nullptr; }, 500)) {
            click("OKBtn");
            wait(300);
        }

        open("module Keepsmash2");
        ASSERT_TRUE(waitUntil([] { return find("dizeroBuilder_btn") != nullptr; }));
        click("dizeroBuilder_btn");
        wait(500);
        key("S");
        wait(500);
        click("name_txt");
        key("Ctrl+A");
        type(castle);
        click("save_btn");
        wait(500);
        open("menu");
    }

    Saved saved() {
        restart();
        Saved found{.quality = runningShell().sharedObjectDUZ()->data()["QUALITY"].textOr("")};
        const Value stored = Store::open("Keepsmash2", "keepsmash-2")->data()["savedDizeros"];
        for (const Value& text : stored.items()) {
            classic::game2::DizeroCode code;
            code.fromString(text.textOr(""));
            found.castles.push_back(code.dizeroName);
        }
        open("map");
        for (const char* level : LEVELS)
            if (Global::levels().getLevel(level)->completed())
                found.levelsWon.emplace_back(level);
        return found;
    }

    std::vector<std::string> warnings() const {
        std::vector<std::string> found;
        for (const std::string& line : log)
            if (line.find("could not be saved") != line.npos || line.find("Failed to save") != line.npos)
                found.push_back(line.substr(line.find(' ') + 1, line.find_last_not_of(' ') - line.find(' ')));
        return found;
    }

    /// Files that are neither a store's copy nor the disk's filler.
    std::vector<std::string> strayFiles() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with(".store") && !name.ends_with(".store.previous") && name != "filler")
                found.push_back(name);
        }
        return found;
    }

    SmallFileSystem disk;
    std::optional<Runtime> runtime;
    std::vector<std::string> log;

private:
    void quit() {
        endRun(runtime);
        log.clear();
    }
};

TEST_F(FullDisk, EachStoreKeepsItsLastGoodCopyAndSaysWhyAndTheGameGoesOn) {
    restart();
    makeSaves(LEVELS[0], "Alpha");
    const Saved before = saved();
    ASSERT_EQ(before, (Saved{.quality = "MED", .levelsWon = {LEVELS[0]}, .castles = {"Alpha"}}));

    disk.fill();
    makeSaves(LEVELS[1], "Beta");
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "The shell's store could not be saved: the disk is full.",
                              "Failed to save game. Not enough local memory to save files. Error code 204.",
                              "The progress of Keepsmash2 could not be saved: the disk is full.",
                          }));
    EXPECT_EQ(strayFiles(), std::vector<std::string>{});
    // The game goes on.
    open("level grassland_0");
    wait(3000);
    EXPECT_EQ(runningShell().flow.fsm.curState(), shell::ScreenKey::GAME);

    EXPECT_EQ(saved(), before);

    disk.makeRoom();
    makeSaves(LEVELS[1], "Beta");
    EXPECT_EQ(warnings(), std::vector<std::string>{});
    EXPECT_EQ(saved(), (Saved{.quality = "LOW", .levelsWon = {LEVELS[0], LEVELS[1]}, .castles = {"Alpha", "Beta"}}));
}

} // namespace
} // namespace ks::test
