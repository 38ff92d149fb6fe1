#include "solver/Search.h"

#include "classic/game2/enums/ProjectileMaterial.h"
#include "platform/core/Error.h"
#include "proof/Campaign.h"
#include "proof/Trial.h"

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

namespace ks::classic::game2::proof {
namespace {

using PM = ProjectileMaterial;

/// Those that reach a castle, the likeliest first.
constexpr int SWINGS[] = {48, 47, 49, 46, 50, 45, 51, 38, 37, 39, 44, 52, 36, 43, 53};
/// Those that alter the flight most come first.
constexpr std::array WAITS{0, 2, 1, 3};
/// A parachute bomb is thrown high across the castle, and opened somewhere along the way.
constexpr int PARACHUTE_SWING = 44, FIRST_OPENING = 60, LAST_OPENING = 96, OPENING_STEP = 3;
constexpr int DETONATION_FRAMES = 90;
/// Whatever else is unlocked, these are worth trying.
constexpr std::string_view MAINSTAYS[] = {PM::BOMB_CLUSTER, PM::IRON_CLUSTER};
constexpr std::size_t NEWEST_TRIED = 4;

/// The newest first, since a province is built around it.
std::vector<std::string> projectilesFor(const CampaignCastle& castle) {
    const auto& allowed = *castle.code.projectiles;
    std::vector<std::string> chosen(allowed.rbegin(), allowed.rbegin() + std::min(allowed.size(), NEWEST_TRIED));
    for (const std::string_view mainstay : MAINSTAYS)
        if (std::ranges::count(allowed, mainstay) > std::ranges::count(chosen, mainstay))
            chosen.emplace(chosen.begin() + 1, mainstay);
    return chosen;
}

std::vector<Throw> throwsFor(const CampaignCastle& castle, int effort) {
    std::vector<Throw> throws;
    for (const int wait : std::span(WAITS).first(std::min<std::size_t>(effort, WAITS.size()))) {
        for (const std::string& projectile : projectilesFor(castle)) {
            if (projectile == PM::PARACHUTE_BOMB) {
                for (int trigger = FIRST_OPENING; trigger <= LAST_OPENING; trigger += OPENING_STEP)
                    throws.push_back({projectile, PARACHUTE_SWING, trigger, wait});
                continue;
            }
            for (const int swing : SWINGS)
                throws.push_back({projectile, swing, projectile == PM::REMOTE_BOMB ? DETONATION_FRAMES : 0, wait});
        }
    }
    return throws;
}

/// The resistance after one more throw. A simulation cannot be copied, but a process can, so a child makes it.
int imagine(Trial& trial, const Throw& shot) {
    int ends[2];
    if (pipe(ends) != 0)
        throw Error("Cannot make a pipe.");
    int resistance = 0;
    const pid_t child = fork();
    if (child == 0) {
        trial.gunner.take(shot);
        resistance = trial.resistance();
        _exit(write(ends[1], &resistance, sizeof resistance) < 0);
    }
    close(ends[1]);
    const bool answered = read(ends[0], &resistance, sizeof resistance) == sizeof resistance;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered)
        throw Error(fmt::format("The simulation failed at the throw {}.", toText({shot})));
    return resistance;
}

/// Where each further throw leads, the best first. Ends early with one that wins.
std::vector<Finding> continuations(const CampaignCastle& castle, const Play& play, int effort) {
    Trial trial(castle);
    trial.gunner.awaitFirstTurn();
    for (const Throw& shot : play)
        trial.gunner.take(shot);

    std::vector<Finding> findings;
    for (const Throw& shot : throwsFor(castle, effort)) {
        findings.push_back({play, imagine(trial, shot)});
        findings.back().play.push_back(shot);
        if (findings.back().resistance == 0)
            break;
    }
    std::ranges::stable_sort(findings, {}, &Finding::resistance);
    return findings;
}

} // namespace

Finding search(const CampaignCastle& castle, int effort) {
    const int gold = castle.code.throws;
    const std::vector<Finding> openings = continuations(castle, {}, gold == 1 ? effort : 1);
    Finding best = openings.front();
    for (int i = 0; i < effort && i < std::ssize(openings) && best.resistance > 0; ++i) {
        Finding line = openings[i];
        while (line.resistance > 0 && std::ssize(line.play) < gold)
            line = continuations(castle, line.play, 1).front();
        if (line.resistance < best.resistance)
            best = line;
    }
    return best;
}

std::map<std::string, int> survey(const CampaignCastle& castle) {
    Trial trial(castle);
    trial.gunner.awaitFirstTurn();
    std::map<std::string, int> wins;
    for (const Throw& shot : throwsFor(castle, 1))
        wins[shot.projectile] += imagine(trial, shot) == 0;
    return wins;
}

} // namespace ks::classic::game2::proof
