/*
 * Plays the castles whose names match the given patterns and prints a verdict for each. The
 * arguments become options, the loaded levels are filtered by name, and a match goes through its
 * checks in a fixed order: whether it stands untouched, whether its recorded throws still prove
 * it, and then a search for wins. Wins that are found become the record that a later run checks.
 * The exit status is 0 when the matches passed, 1 when one did not, and 2 when an exception ended
 * the run.
 */
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "debug/Debug.h"
#include "games/dynamics/Player.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "solver/Search.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <set>

namespace ks::castles {
namespace {

constexpr const char* USAGE =
    R"(usage: keepsmash-solve [--stand | --again] [--effort N] LEVEL...    (from the project's root; 'swamp_*' is allowed)
  --stand     only checks that the castles stand
  --again     also searches those whose recorded throws still prove them
  --effort N  how many positions to try every throw from (8))";
constexpr int CARELESS_ATTEMPTS = 5;

struct Options {
    bool standOnly = false;
    bool again = false;
    int effort = 8;
    std::vector<std::string> patterns;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view word = argv[index];
        if (word == "--stand")
            options.standOnly = true;
        else if (word == "--again")
            options.again = true;
        else if (word == "--effort" && index + 1 < argc)
            options.effort = toInt32(parseNumber(argv[++index]));
        else if (!word.starts_with('-'))
            options.patterns.emplace_back(word);
        else
            throw ArgumentError(USAGE);
    }
    if (options.patterns.empty())
        throw ArgumentError(USAGE);
    return options;
}

/// What an author needs in order to choose medals that can be earned.
std::string describeWins(const Search& search) {
    // These sets drop repeats and sort, so the first and last elements used below are the least
    // and the greatest. There must be at least one win, or `*lengths.begin()` has nothing to read;
    // verdictOf returns early in that case.
    std::set<std::string> first, last, spared;
    std::set<size_t> lengths;
    std::set<double> scores;
    for (const Outcome* win : search.wins()) {
        first.insert(win->fallen.front());
        last.insert(win->fallen.back());
        spared.insert(win->living.begin(), win->living.end());
        lengths.insert(win->play.size());
        scores.insert(win->score);
    }
    return fmt::format("{} wins, shortest {}; scores {:.0f}-{:.0f}; fell first: {}; last: {}; spared: {}",
                       search.wins().size(), *lengths.begin(), *scores.begin(), *scores.rbegin(), fmt::join(first, " "),
                       fmt::join(last, " "), fmt::join(spared, " "));
}

std::string verdictOf(const Search& search, const common::Level& level) {
    if (search.wins().empty())
        return "NO WIN";
    std::string lacks = search.hasTwoOpenings() ? "" : " [a second opening]";
    const Trial trial(level);
    // Bit n of missingMedals belongs to objective n: a value of 5, binary 101, lists objectives 0
    // and 2.
    for (size_t index = 0; index < trial.player().activeObjectives.size(); ++index)
        if (search.missingMedals() >> index & 1)
            lacks += fmt::format(" [{}]", trial.player().activeObjectives[index]->prettyName);
    return fmt::format("{}; careless play wins {}/{}; {}", lacks.empty() ? "proved" : "LACKS" + lacks,
                       search.carelessWins(CARELESS_ATTEMPTS), CARELESS_ATTEMPTS, describeWins(search));
}

bool solve(const common::Level& level, const Options& options) {
    const Millis start = wallClock();
    const auto report = [&](bool good, std::string_view verdict) {
        fmt::print("{} ({:.0f} s): {}\n", level.name, (wallClock() - start) / MILLIS_PER_SECOND, verdict);
        // Flushed after each verdict, so that a long run shows its progress even through a pipe.
        std::fflush(stdout);
        return good;
    };
    if (const std::string fault = Trial(level).faultWhenUntouched(); !fault.empty())
        return report(false, "FALLS: " + fault);
    // An error logged by this point ends the whole run with status 2, not just this level.
    if (!debug::Debug::loggedErrors().empty())
        throw Error(level.name + ": " + debug::Debug::loggedErrors().front());
    if (options.standOnly)
        return report(true, "stands");
    if (!options.again && std::filesystem::exists(playsFile(level.name)) &&
        faultOfProof(level, readPlays(level.name)).empty())
        return report(true, "still proved");

    Search search(level);
    search.run(options.effort);
    // A partial find is saved too, although the level is then reported as lacking. With no win, an
    // existing record stays as it was.
    if (!search.wins().empty())
        writePlays(level.name, search.proof());
    return report(search.isComplete(), fmt::format("{}; swings that hit: {}", verdictOf(search, level),
                                                   fmt::join(search.hittingSwings(), " ")));
}

bool solveAll(const Options& options) {
    const Runtime runtime;
    loadLevels();
    bool allGood = true;
    for (int index = 0; index < common::Global::levels().totalLevels(); ++index) {
        const auto level = common::Global::levels().getLevelByID(index);
        const auto matches = [&](const std::string& pattern) {
            return fnmatch(pattern.c_str(), level->name.c_str(), 0) == 0;
        };
        // `&=` calls solve even after a failure, where `&&` would skip the remaining levels. A
        // level that matches several patterns is solved once.
        if (std::ranges::any_of(options.patterns, matches))
            allGood &= solve(*level, options);
    }
    return allGood;
}

} // namespace
} // namespace ks::castles

int main(int argc, char** argv) {
    try {
        return ks::castles::solveAll(ks::castles::parseOptions(argc, argv)) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
