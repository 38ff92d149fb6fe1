/*
 * Lays out the console's help as plain text: a short list, a bordered grid of all commands, and
 * the details of one command. Each function only reads what it is given and returns the finished
 * text, so printing is left to the caller. The columns line up only in a font of fixed width.
 */
#include "debug/console/CommandHelp.h"

#include "utils/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ks::debug {
namespace {

using utils::StringUtil;

constexpr const char* INTRODUCTION = "  Enter 'help [command]' to get a more info about that command.\n"
                                     "  Alternately, add '-h' after any command to get the same info.\n";

} // namespace

std::string commandList(const CommandTable& commands) {
    std::string text = std::string(INTRODUCTION) + "  Use '-a' after the 'help' command to get more info.\n";
    for (const Command& command : commands.sorted()) {
        // The inner braces take the column width from longestName, so the descriptions start at
        // the same column.
        text += fmt::format("  {:<{}}  {}\n", StringUtil::toUpperCase(command.command), commands.longestName(),
                            command.description);
    }
    return text;
}

std::string commandGrid(const CommandTable& commands) {
    constexpr std::size_t COLUMNS = 3;
    using Row = std::array<std::string, COLUMNS>;
    std::vector<Row> rows{{"Commands", "Parameters", "Descriptions"}};
    for (const Command& command : commands.sorted())
        rows.push_back({StringUtil::toUpperCase(command.command), command.getParamsAsList(), command.description});

    std::vector<std::string> lines(rows.size(), "|");
    std::string rule = "+";
    // Works column by column, because a width is known only after every row, heading included, has
    // been measured. A cell adds its width plus three characters, and the rule adds the same: for
    // a width of 8, ten dashes and a plus sign match the eleven characters of " Commands |".
    for (std::size_t column = 0; column < COLUMNS; ++column) {
        std::size_t width = 0;
        for (const Row& row : rows)
            width = std::max(width, row[column].size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            lines[i] += fmt::format(" {:<{}} |", rows[i][column], width);
        rule += std::string(width + 2, '-') + "+";
    }
    // Goes in below the heading row; the format call then reuses the rule as the top and bottom
    // border.
    lines.insert(lines.begin() + 1, rule);
    return fmt::format("{0}{1}\n{2}\n{1}\n", INTRODUCTION, rule, fmt::join(lines, "\n"));
}

std::string commandHelp(const Command& command) {
    std::string text = fmt::format("  {}\n  {} {}\n", command.description, StringUtil::toUpperCase(command.command),
                                   command.getParamsAsList());
    for (const CommandParameter& parameter : command.params) {
        text += fmt::format("    {} - {}{}\n", parameter.type, parameter.optional ? " (Optional) " : "",
                            parameter.description);
    }
    return text;
}

} // namespace ks::debug
