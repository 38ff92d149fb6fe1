#include "harness/RandomPlayer.h"
#include "shell/ModuleHost.h"
#include "support/Journey.h"
#include "support/SmallFileSystem.h"
#include "support/WayBack.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace ks::test {
namespace {

/// Set KEEPSMASH_RANDOM_FRAMES and KEEPSMASH_RANDOM_SEED for a long run.
int setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
}

/// This error is how the castle editor answers PLAY on a castle without people.
void forgiveEmptyTestPlay() {
    const std::vector<std::string>& errors = debug::Debug::loggedErrors();
    if (errors.size() == 1 && errors[0].find("No people placed in the editor") != std::string::npos) {
        debug::Debug::clearLoggedErrors();
        drive::key("Grave");
    }
}

/// Where a run starts, and the screens that it must pass through in its first frames: a seeded player that stopped
/// reaching a game's map or battle would no longer be trying that game's screens.
struct Start {
    const char* screen;
    std::vector<std::string> reaches;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.screen;
}

/// On a sound save folder, or on a real file system that has no room left once the run has started.
enum class Disk { SOUND, FULL };

void PrintTo(Disk disk, std::ostream* out) {
    *out << (disk == Disk::FULL ? "a full disk" : "a sound folder");
}

/// Room for every store of the collection, and quick to fill.
constexpr std::size_t DISK_BYTES = std::size_t{512} * 1024;

class RandomPlay : public Journey, public testing::WithParamInterface<std::tuple<Start, Disk>> {
protected:
    void SetUp() override {
        if (std::get<Disk>(GetParam()) == Disk::SOUND)
            return;
        disk.emplace(DISK_BYTES);
        if (!disk->unavailable().empty())
            GTEST_SKIP() << disk->unavailable();
        endRun(runtime);
        runtime.emplace(RuntimeOptions{.saveFolder = disk->path()});
        drive::open("menu");
        disk->fill();
    }

    void TearDown() override { endRun(runtime); }

    std::optional<SmallFileSystem> disk;
};

/// The screens passed through: the shell's states, and each classic edition's as "Keepsmash2 main_map".
std::set<std::string>& visited() {
    static std::set<std::string> screens;
    return screens;
}

void noteScreen() {
    shell::Main& shell = drive::runningShell();
    if (const std::string& state = shell.flow.fsm.curState(); !state.empty())
        visited().insert(state);
    if (const std::string state = drive::classicState(); !state.empty())
        visited().insert(state);
}

bool failed() {
    noteScreen();
    return !debug::Debug::loggedErrors().empty();
}

/// The control bar's exit is always in reach, so a classic game would otherwise get only the first moments of a visit.
bool failedOrLeftTheClassicGame() {
    return failed() || !drive::runningShell().modules().isShowingModule();
}

TEST_P(RandomPlay, BreaksNothing) {
    // Going back to the screen now and then keeps the player from spending the whole run somewhere else.
    constexpr int VISIT = 2500;
    runtime->random.reseed(setting("KEEPSMASH_RANDOM_SEED", 1));
    visited().clear();
    const Start& params = std::get<Start>(GetParam());
    const std::string_view start = params.screen;
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    const bool classic = start.starts_with("module");
    const int64_t frames = setting("KEEPSMASH_RANDOM_FRAMES", VISIT);
    // The frames of the way back are the test's, not the player's.
    for (int64_t played = 0; played < frames && !failed();) {
        const int64_t visitEnd = played + std::min<int64_t>(VISIT, frames - played);
        // A forgiven error, or a classic game left, cuts a piece of the visit short, and the next starts again.
        while (played < visitEnd && !failed()) {
            const int64_t pieceStart = runtime->frameCount();
            drive::open(start);
            drive::playAtRandom(static_cast<int>(visitEnd - played), classic ? failedOrLeftTheClassicGame : failed);
            forgiveEmptyTestPlay();
            played += runtime->frameCount() - pieceStart;
        }
        if (failed())
            break;
        const std::string visit = fmt::format("{} after frame {}", name, played);
        ASSERT_TRUE(backToTheTitle(visit)) << visit;
        ASSERT_TRUE(opensASlot(visit)) << visit;
    }
    // The messages of a full disk lead the same seed elsewhere.
    if (std::get<Disk>(GetParam()) == Disk::FULL)
        return;
    std::vector<std::string> missed;
    std::ranges::set_difference(std::set(params.reaches.begin(), params.reaches.end()), visited(),
                                std::back_inserter(missed));
    EXPECT_EQ(missed, std::vector<std::string>{}) << fmt::format("it passed through {}", fmt::join(visited(), ", "));
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Start, Disk>>& start) {
    std::string name = std::get<Start>(start.param).screen;
    std::ranges::replace(name, ' ', '_');
    return name + (std::get<Disk>(start.param) == Disk::FULL ? "_on_a_full_disk" : "");
}

INSTANTIATE_TEST_SUITE_P(
    From, RandomPlay,
    testing::Combine(
        testing::Values(
            Start{"menu", {"menu", "map", "game", "cutscene"}}, Start{"level grassland_0", {"game", "map", "menu"}},
            Start{"level city_11", {"game", "map", "menu"}}, Start{"map grassland", {"map", "game"}},
            Start{"editor", {"editor", "menu"}}, Start{"map_editor", {"map_editor"}},
            Start{"shares", {"shares", "menu"}},
            Start{"module Keepsmash1",
                  {"Keepsmash1 main_menu", "Keepsmash1 main_map", "Keepsmash1 main_game", "Keepsmash1 main_editor"}},
            Start{"module Keepsmash1BZ", {"Keepsmash1BZ main_menu", "Keepsmash1BZ main_map", "Keepsmash1BZ main_game"}},
            Start{"module Keepsmash2",
                  {"Keepsmash2 main_menu", "Keepsmash2 main_map", "Keepsmash2 main_game", "Keepsmash2 main_editor"}},
            Start{"module Keepsmash2BZ",
                  {"Keepsmash2BZ main_menu", "Keepsmash2BZ main_game", "Keepsmash2BZ main_editor"}}),
        testing::Values(Disk::SOUND, Disk::FULL)),
    nameOf);

} // namespace
} // namespace ks::test
