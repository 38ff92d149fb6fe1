#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ks::drive {

/// The language of keepsmash-drive: one step to a line, a word and its arguments; " #" starts a comment.
/// docs/driving.md lists the steps.
class Script {
public:
    using Step = std::function<void(std::string_view arguments)>;

    /// Knows the steps of the `Driver`.
    Script();

    void define(std::string word, Step step);

    /// Throws an `Error` when the line is not understood or its step fails.
    void runLine(std::string_view line) const;

private:
    std::map<std::string, Step, std::less<>> steps;
};

/// Removes the first word from `text`, with the blanks around it, and returns it.
std::string_view takeWord(std::string_view& text);

} // namespace ks::drive
