/*
 * Looks up, lists and completes commands in a map whose keys the interpreter supplies in lower
 * case. Listing gives copies, whereas find gives a pointer into the map.
 */
#include "debug/console/CommandTable.h"

#include <algorithm>

namespace ks::debug {

// The pointer holds until that entry is erased; adding other commands does not move it.
const Command* CommandTable::find(const std::string& key) const {
    const auto found = commands.find(key);
    return found == commands.end() ? nullptr : &found->second;
}

std::vector<std::string> CommandTable::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, command] : commands)
        keys.push_back(key);
    return keys;
}

std::vector<Command> CommandTable::sorted() const {
    std::vector<Command> list;
    for (const auto& [key, command] : commands)
        list.push_back(command);
    // Compares registered names by character code, so capitals come before small letters, unlike
    // in the map's own order.
    std::sort(list.begin(), list.end(), [](const Command& a, const Command& b) { return a.command < b.command; });
    return list;
}

std::size_t CommandTable::longestName() const {
    std::size_t longest = 0;
    for (const auto& [key, command] : commands)
        longest = std::max(longest, command.command.size());
    return longest;
}

std::optional<std::string> CommandTable::completion(const std::string& part) const {
    const auto matches = [&](const auto& entry) { return entry.first.find(part) != std::string::npos; };
    // The part may occur anywhere in a key. With "help", "run" and "load", "oa" gives "load",
    // while "l" fits two keys and gives nothing.
    if (commands.contains(part) || std::count_if(commands.begin(), commands.end(), matches) != 1)
        return std::nullopt;
    return std::find_if(commands.begin(), commands.end(), matches)->second.command;
}

} // namespace ks::debug
