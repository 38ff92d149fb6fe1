/*
 * Splits a line into tokens, takes the first as the command's name and turns the others into
 * numbers, flags or texts. Quotes only group characters and are gone before typing, so a quoted
 * "12" still becomes a number.
 */
#include "debug/console/CommandLine.h"

#include "platform/core/Numbers.h"
#include "utils/NumberUtil.h"
#include "utils/StringUtil.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace ks::debug {
namespace {

using utils::StringUtil;
using Dialect = CommandLine::Dialect;

constexpr std::string_view SEPARATORS = " \t\r\n\v\f,();";

/// A quoted run that touches other characters becomes part of their token.
std::vector<std::string> tokensOf(std::string_view line, Dialect dialect) {
    // Starts with one empty token, so parse can take front() even from an empty line.
    std::vector<std::string> tokens(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A quote without a partner finds no closing position and is kept as an ordinary
        // character.
        const std::size_t closing = c == '"' || c == '\'' ? line.find(c, i + 1) : std::string_view::npos;
        if (closing != std::string_view::npos) {
            const std::string_view run = line.substr(i + 1, closing - i - 1);
            tokens.back() += dialect == Dialect::Classic ? StringUtil::trimCharacters(run, {"\"", "'"}) : run;
            // Jumps past the quoted run, so separators inside it do not split: "a b"c becomes the
            // single token a bc.
            i = closing;
        } else if (SEPARATORS.find(c) != std::string_view::npos) {
            tokens.emplace_back();
        } else {
            tokens.back() += c;
        }
    }
    return tokens;
}

std::optional<Value> typed(const std::string& token, Dialect dialect) {
    if (utils::NumberUtil::isNumber(token))
        return parseNumber(token);
    // Takes an unsigned char because isalpha is undefined for negative values.
    const auto wordy = [](unsigned char c) { return std::isalpha(c) || c == '_' || c == '-'; };
    // Tokens that are neither numbers nor contain a letter, underscore or hyphen are dropped and
    // do not count as arguments.
    if (std::none_of(token.begin(), token.end(), wordy))
        return std::nullopt;
    const std::string word = dialect == Dialect::Classic ? token : StringUtil::toLowerCase(token);
    // "TRUE" is a flag in the main dialect but a text in the classic one. A text keeps its
    // original letter case.
    return word == "true" || word == "false" ? Value(word == "true") : Value(token);
}

} // namespace

CommandLine CommandLine::parse(std::string_view line, Dialect dialect) {
    const std::vector<std::string> tokens = tokensOf(line, dialect);
    CommandLine parsed{.name = tokens.front()};
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (auto argument = typed(tokens[i], dialect))
            parsed.arguments.push_back(std::move(*argument));
    }
    return parsed;
}

} // namespace ks::debug
