/*
 * Turns the command line into work on a selection of castles, which is tested, solved, surveyed or
 * drawn. The first word picks the command, and the names at the end narrow both campaigns down. A
 * castle that fails is reported and the rest still run, whereas an exception ends the whole run.
 * The exit code tells these outcomes apart.
 */
#include "classic/module/ModuleEdition.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "proof/Trial.h"
#include "solver/ContactSheet.h"
#include "solver/Search.h"

#include <algorithm>
#include <cstdio>
#include <fmt/ranges.h>

namespace ks::classic::game2::proof {
namespace {

constexpr std::string_view USAGE = R"(Run from the project's root:
  keepsmash2-castles stand [CASTLE...]         checks that each stands when left alone
  keepsmash2-castles solve EFFORT [CASTLE...]  records throws for each whose own no longer earn gold; EFFORT is 1 to 4
  keepsmash2-castles survey [CASTLE...]        counts the swings that win with one throw, by projectile
  keepsmash2-castles sheet STEM [CASTLE...]    draws contact sheets
A CASTLE is "base", "expansion-2" (a province) or "base-7-3".
)";

std::vector<CampaignCastle> select(std::span<const std::string> names) {
    std::vector<CampaignCastle> chosen;
    for (const ModuleEdition* edition : {&KPS2, &KPS2BZ}) {
        for (const CampaignCastle& castle : campaignOf(*edition)) {
            // The added hyphens make a name match whole parts only: "base-1" covers "base-1-3" but
            // not "base-10-3".
            const auto covers = [&](const std::string& name) { return (castle.id() + "-").starts_with(name + "-"); };
            if (names.empty() || std::ranges::any_of(names, covers))
                chosen.push_back(castle);
        }
    }
    if (chosen.empty())
        throw Error("There is no such castle.");
    return chosen;
}

void report(const CampaignCastle& castle, std::string_view news) {
    fmt::print("{} {}: {}\n", castle.id(), castle.name, news);
    // A search can be long, so each result is pushed out at once, even into a file or pipe.
    std::fflush(stdout);
}

bool stands(const CampaignCastle& castle) {
    const std::string faults = Trial(castle).faultsAtRest();
    if (!faults.empty())
        report(castle, faults);
    return faults.empty();
}

bool solve(const CampaignCastle& castle, int effort) {
    // The recorded play is tried first, so a search is made, and the record replaced, only when it
    // no longer earns gold.
    if (Trial(castle).earnsGold(recordedPlay(castle)))
        return true;
    const auto [play, resistance] = search(castle, effort);
    if (resistance > 0) {
        report(castle, fmt::format("NO GOLD; {} leaves a resistance of {}", toText(play), resistance));
        return false;
    }
    record(castle, play);
    report(castle, fmt::format("{} (gold within {})", toText(play), castle.code.throws));
    return true;
}

bool run(std::span<const std::string> words) {
    // Must exist before any `Trial` is made, and outlive them all.
    Runtime runtime;
    runtime.setFrameRate(48);
    bool passed = true;
    if (!words.empty() && words[0] == "stand") {
        // `&=` does not short-circuit, so castles after a failure are still checked.
        for (const CampaignCastle& castle : select(words.subspan(1)))
            passed &= stands(castle);
    } else if (words.size() >= 2 && words[0] == "solve") {
        // Text that is no number reads as 0 and is raised to 1. Above 4 no more waits are added,
        // but more first throws are followed up.
        for (const CampaignCastle& castle : select(words.subspan(2)))
            passed &= solve(castle, std::max(std::atoi(words[1].c_str()), 1));
    } else if (!words.empty() && words[0] == "survey") {
        for (const CampaignCastle& castle : select(words.subspan(1)))
            report(castle, fmt::format("{} (gold within {})", survey(castle), castle.code.throws));
    } else if (words.size() >= 2 && words[0] == "sheet") {
        drawContactSheets(select(words.subspan(2)), words[1]);
    } else {
        throw Error(std::string(USAGE));
    }
    return passed;
}

} // namespace
} // namespace ks::classic::game2::proof

// Exits with 0 if all passed, 1 if a castle fell or stayed unsolved, and 2 on an error, which
// includes wrong usage.
int main(int argc, char** argv) {
    try {
        return ks::classic::game2::proof::run(std::vector<std::string>(argv + 1, argv + argc)) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
