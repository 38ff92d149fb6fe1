/*
 * Finds out where one more throw would lead without making it in the caller's trial. A forked
 * child makes the throw, judges the result and sends it back through a pipe as JSON, from which
 * the parent rebuilds an Outcome. JSON null stands for a throw that could not be made.
 */
#include "solver/Outcome.h"

#include "games/dynamics/Player.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Value.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ks::castles {
namespace {

template <class T>
Value listOf(const std::vector<T>& items) {
    return Value::list({items.begin(), items.end()});
}

std::vector<std::string> textsOf(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& item : list.items())
        texts.push_back(item.toText());
    return texts;
}

// The fields have no names, so their order must match the indices in unpack. The play is left out,
// because the parent already has it.
Value pack(const Outcome& outcome) {
    return Value::list({outcome.won, outcome.peopleLeft, outcome.score, outcome.medals, listOf(outcome.ammunition),
                        listOf(outcome.living), listOf(outcome.fallen)});
}

Outcome unpack(const Value& fields, Play play) {
    Outcome outcome{std::move(play), fields[0].toBool(), fields[1].intOr(0), fields[2].toNumber(),
                    unsigned(fields[3].intOr(0))};
    for (const Value& index : fields[4].items())
        outcome.ammunition.push_back(index.intOr(0));
    outcome.living = textsOf(fields[5]);
    outcome.fallen = textsOf(fields[6]);
    return outcome;
}

// Gives the pipe a path, since writeFile takes one and not a descriptor.
std::string pathOf(int descriptor) {
    return fmt::format("/dev/fd/{}", descriptor);
}

} // namespace

// A trial not yet won is closed as complete first, so that its medals are judged as if the level
// ended here.
Outcome conclude(Trial& trial, Play play) {
    games::Player& player = trial.player();
    if (!trial.won())
        player.onLevelComplete(true);
    Outcome outcome{std::move(play), trial.won(), trial.peopleLeft(), player.score(),
                    trial.medals(),  {},          trial.living(),     trial.fallen()};
    for (int index = 0; index < std::ssize(player.projectiles); ++index)
        if (player.projectiles[index]->hasShots())
            outcome.ammunition.push_back(index);
    return outcome;
}

std::optional<Outcome> imagine(Trial& trial, Play play, const Throw& shot) {
    int ends[2];
    if (pipe(ends) != 0)
        throw Error("Cannot make a pipe.");
    const pid_t child = fork();
    if (child == 0) {
        writeFile(pathOf(ends[1]), (trial.take(shot) ? pack(conclude(trial, {})) : Value()).toJson());
        // Leaves without destructors or exit handlers, which would act on the child's copy of the
        // parent's state.
        _exit(0);
    }
    // The answer is far smaller than a pipe, so the child never waits for it to be read.
    int status = 1;
    waitpid(child, &status, 0);
    // Closed before the read: with no writer left, an empty pipe gives end of file at once and
    // does not block.
    close(ends[1]);
    std::string answer(1 << 16, '\0');
    // A failed read returns -1, which is taken as no bytes. Errors are raised only after both ends
    // are closed.
    answer.resize(std::max<ssize_t>(read(ends[0], answer.data(), answer.size()), 0));
    close(ends[0]);
    if (child < 0 || status != 0)
        throw Error(fmt::format("The simulation failed at the throw {},{},{}.", shot.ammunition, shot.startStep,
                                shot.swingSteps));

    // The child packs its outcome without a play, so the throw is added to the parent's copy here.
    play.push_back(shot);
    const Value fields = Value::fromJson(answer);
    return fields.isNull() ? std::nullopt : std::optional(unpack(fields, std::move(play)));
}

} // namespace ks::castles
