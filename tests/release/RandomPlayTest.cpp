#include "harness/RandomPlayer.h"
#include "shell/ModuleHost.h"
#include "support/Journey.h"

#include <algorithm>
#include <cstdlib>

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

class RandomPlay : public Journey, public testing::WithParamInterface<const char*> {};

bool failed() {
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
    const bool classic = std::string_view(GetParam()).starts_with("module");
    const int64_t end = runtime->frameCount() + setting("KEEPSMASH_RANDOM_FRAMES", VISIT);
    while (runtime->frameCount() < end && !failed()) {
        drive::open(GetParam());
        drive::playAtRandom(static_cast<int>(std::min<int64_t>(VISIT, end - runtime->frameCount())),
                            classic ? failedOrLeftTheClassicGame : failed);
        forgiveEmptyTestPlay();
    }
}

std::string nameOf(const testing::TestParamInfo<const char*>& screen) {
    std::string name = screen.param;
    std::ranges::replace(name, ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay,
                         testing::Values("menu", "level grassland_0", "level city_11", "map grassland", "editor",
                                         "map_editor", "shares", "module Keepsmash1", "module Keepsmash1BZ",
                                         "module Keepsmash2", "module Keepsmash2BZ"),
                         nameOf);

} // namespace
} // namespace ks::test
