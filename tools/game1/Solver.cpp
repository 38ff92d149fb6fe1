// Finds throws that crush the first classic game's castles, by playing the real battle. It prints a line for each
// castle in the form of tests/classic/game1/replay/*.throws.

#include "classic/game1/battle/KPS1_Game.h"
#include "classic/game1/castle/Dizero.h"
#include "classic/game1/castle/Levels.h"
#include "platform/core/Error.h"
#include "range/Range.h"
#include "range/Throws.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace ks::classic::game1 {
namespace {

constexpr const char* USAGE = "usage: game1-solver base|expansion [--thorough] [--stand|--survey] [CASTLE...]\n"
                              "  --thorough  tries every frame, three kinds of ammunition and a second choice\n"
                              "  --stand     only checks that the castles stand\n"
                              "  --survey    shows how many die of each first throw, to judge a castle's medals by\n";

/// Outside this span of the swing, nothing comes down on a castle.
constexpr Seconds EARLIEST_RELEASE = 0.82;
constexpr Seconds LATEST_RELEASE = 1.18;

// What the command line asks for. A null `edition` means that the arguments were not understood,
// and an empty `castles` stands for the whole campaign.
struct Options {
    const Edition* edition = nullptr;
    bool thorough = false;
    bool standOnly = false;
    bool survey = false;
    std::vector<int> castles;
};

/// Runs the trial in a copy of this process, which is the one way to take a throw back, and returns its report.
std::string inCopy(const std::function<std::string()>& trial) {
    // The child writes its report into `ends[1]` and the parent reads it from `ends[0]`. The
    // report has to fit into the buffer of 256 bytes, because it is read in one go.
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw Error("Cannot start a trial");
    if (child == 0) {
        const std::string report = trial();
        // `_exit` leaves without running destructors or flushing stdio, so the copy neither takes
        // down the battle it shares by origin nor prints text that the parent had buffered before
        // the fork.
        _exit(write(ends[1], report.data(), report.size()) < 0);
    }
    // The parent has to give up its own writing end before it reads. Otherwise a child that died
    // without a report would leave `read` waiting for ever instead of returning 0.
    close(ends[1]);
    char buffer[256];
    const ssize_t length = read(ends[0], buffer, sizeof buffer);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return {buffer, static_cast<size_t>(std::max<ssize_t>(length, 0))};
}

class Solver {
public:
    // Lists the throws that every step of the search tries, strongest ammunition first. At 120
    // frames a second the swings run from frame 98 to 141, and a stride of 2 leaves 22 of them. A
    // thorough run goes two kinds below the strongest but stops at 0, so a top of 1 gives kinds 1
    // and 0.
    Solver(const Battle& battle, int upgrade, const Options& options) : battle(battle), options(options) {
        const double rate = Runtime::current().frameRate();
        const int stride = options.thorough || !options.edition->isExpansion ? 1 : 2;
        const int top = std::min(upgrade, options.edition->ammunitionKinds - 1);
        for (int kind = top; kind >= std::max(0, options.thorough ? top - 2 : top); --kind)
            for (int swing = toInt32(EARLIEST_RELEASE * rate); swing <= LATEST_RELEASE * rate; swing += stride)
                candidates.push_back({kind, swing});
    }

    /// Follows the most harmful throws from here on; empty when they do not crush the castle in time.
    std::string search(int shotsLeft) const {
        // Sorted by falling harm. Equal harms keep the order in which they were tried, so stronger
        // ammunition and then the shorter swing come first.
        std::multimap<double, Throw, std::greater<>> ranked;
        for (const Throw& shot : candidates) {
            const double harm = tryOut(shot);
            // The share of shifted pieces stays below 1, so harm reaches the total only when all
            // the royalty is dead. The first such throw ends the search, and the remaining
            // candidates are not tried.
            if (harm >= battle.dizero().totalRoyalty())
                return toText({shot});
            ranked.emplace(harm, shot);
        }
        auto choice = ranked.begin();
        // The last shot has no follow-up, so the search fails there if no single throw was enough.
        // With three shots, a thorough run makes at most 1 + 2 + 4 = 7 passes over the candidates,
        // and a plain one makes 3.
        for (int tries = options.thorough ? 2 : 1; shotsLeft > 1 && tries > 0; --tries, ++choice) {
            // The chosen throw is played again, this time in a copy that lives on while the deeper
            // search forks its own trials from the state after it. This process keeps the battle
            // as it was, ready for a second choice.
            const std::string rest = inCopy([&] {
                play(choice->second, battle);
                return search(shotsLeft - 1);
            });
            if (!rest.empty())
                return toText({choice->second}) + " " + rest;
        }
        return {};
    }

    // Tries each candidate as a first throw and lists the deaths in the order of the candidates,
    // with the fraction for shifted pieces dropped.
    std::string survey() const {
        std::string deaths = fmt::format("of {}:", battle.dizero().totalRoyalty());
        for (const Throw& shot : candidates)
            deaths += fmt::format(" {}", toInt32(tryOut(shot)));
        return deaths;
    }

private:
    // The harm crosses the pipe as text and is parsed again here, since the copy shares no memory
    // with this process.
    double tryOut(const Throw& shot) const {
        return parseNumber(inCopy([&] { return numberText(harmOf(shot)); }));
    }

    /// The dead, and a fraction for the share of the pieces that the throw has shifted.
    double harmOf(const Throw& shot) const {
        constexpr double SHIFTED = 20;
        // Pieces are matched by index before and after the throw, so this counts on the list
        // keeping its order and length while the throw plays.
        const auto& blocks = battle.dizero().blocks();
        std::vector<physics::Vector2D> before;
        for (const physics::RigidBody* block : blocks)
            before.push_back(block->p);
        play(shot, battle);
        double shifted = 0;
        for (size_t i = 0; i < blocks.size(); ++i)
            shifted += blocks[i]->p.distance(before[i]) > SHIFTED;
        // With 2 dead and 9 of 19 pieces shifted this gives 2 + 9 / 20 = 2.45. The added 1 keeps
        // the fraction below 1, so a death outweighs any amount of rubble, and avoids a division
        // by zero.
        return battle.dizero().deadRoyalty() + shifted / (blocks.size() + 1.0);
    }

    const Battle& battle;
    const Options& options;
    Throws candidates;
};

// The check for standing runs in a copy, so the frames it uses up do not pass in the real battle.
// The opening is then sat out once, here, so that all trials branch off from the same moment.
bool solve(Range& range, const DizeroCode& castle, int level, const Options& options) {
    const int upgrade = ammunitionAt(level, *options.edition);
    range.open(castle, upgrade);
    const std::string fault = inCopy([&] { return range.faultUnaided(); });
    const bool stands = fault.empty();
    std::string throws;
    if (stands && !options.standOnly) {
        awaitOpening();
        const Solver solver(*range.battle, upgrade, options);
        const int shots = options.edition->isExpansion ? castle.medals[0] : KPS1_Game::SHOT_LIMIT;
        throws = options.survey ? solver.survey() : solver.search(shots);
    }
    // With `--stand`, a castle that stands counts as solved although `throws` is empty, and its
    // line then holds just its index.
    const bool solved = stands && (options.standOnly || !throws.empty());
    fmt::print("{} {}\n", level, solved ? throws : stands ? "unsolved" : fault);
    // Shows progress at once and leaves nothing in the buffer for the next forks to inherit.
    std::fflush(stdout);
    return solved;
}

// A single unknown argument discards everything read so far. The result then has no edition, which
// makes `main` print the usage.
Options readOptions(std::span<char*> arguments) {
    Options options;
    for (const std::string_view argument : arguments) {
        if (argument == "base" || argument == "expansion")
            options.edition = argument == "base" ? &BASE : &BONANZO;
        else if (argument == "--thorough")
            options.thorough = true;
        else if (argument == "--stand")
            options.standOnly = true;
        else if (argument == "--survey")
            options.survey = true;
        else if (parseNumber(argument) >= 0)
            options.castles.push_back(toInt32(parseNumber(argument)));
        else
            return {};
    }
    return options;
}

// The runtime comes first because the range needs one, and the range is destroyed while the
// runtime still exists. `&=` does not short-circuit, so one unsolved castle does not keep the
// later ones from being tried.
int run(const Options& options) {
    Runtime runtime;
    const auto range = make<Range>(*options.edition);
    const Levels levels = loadLevels(*range->context);
    bool allSolved = true;
    for (int level = 0; level < std::ssize(levels); ++level)
        if (options.castles.empty() || std::ranges::count(options.castles, level) > 0)
            allSolved &= solve(*range, levels[level], level, options);
    range->destroy();
    return allSolved ? 0 : 1;
}

} // namespace
} // namespace ks::classic::game1

// Returns 0 if all chosen castles were solved, 1 if one was not, and 2 for bad arguments or an
// error.
int main(int argc, char** argv) {
    using namespace ks::classic::game1;
    try {
        const Options options = readOptions({argv + 1, argv + argc});
        if (!options.edition) {
            std::fputs(USAGE, stderr);
            return 2;
        }
        return run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
