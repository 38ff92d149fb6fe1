/*
 * Reads and writes the recorded plays as plain text. Both functions must agree on the separators:
 * lines for plays, spaces for throws and commas for the numbers of a throw.
 */
#include "proof/Plays.h"

#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "utils/StringUtil.h"

#include <fmt/format.h>

namespace ks::castles {

using utils::StringUtil;

std::filesystem::path playsFile(std::string_view level) {
    return fmt::format("tests/castles/throws/{}.txt", level);
}

std::vector<Play> readPlays(std::string_view level) {
    std::vector<Play> plays;
    // Trimming drops the newline that writePlays leaves at the end, which would otherwise add an
    // empty play.
    for (const std::string& line : StringUtil::split(StringUtil::trim(readFile(playsFile(level))), '\n')) {
        Play& play = plays.emplace_back();
        for (const std::string& word : StringUtil::split(line, ' ')) {
            const std::vector<std::string> numbers = StringUtil::split(word, ',');
            // at() throws if a word has fewer than three numbers, so a broken record does not pass
            // unnoticed.
            const auto number = [&](size_t index) { return toUint32(parseNumber(numbers.at(index))); };
            play.push_back({static_cast<int>(number(0)), number(1), number(2)});
        }
    }
    return plays;
}

void writePlays(std::string_view level, const std::vector<Play>& plays) {
    std::string text;
    // The last throw of a play is found by its address, so an equal throw earlier in the play
    // cannot end the line too soon.
    for (const Play& play : plays)
        for (const Throw& shot : play)
            text += fmt::format("{},{},{}{}", shot.ammunition, shot.startStep, shot.swingSteps,
                                &shot == &play.back() ? '\n' : ' ');
    writeFile(playsFile(level), text);
}

} // namespace ks::castles
