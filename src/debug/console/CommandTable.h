#pragma once

#include "debug/console/Command.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ks::debug {

/// A console's commands by key, owned by its interpreter.
class CommandTable {
public:
    void set(const std::string& key, Command command) { commands[key] = std::move(command); }
    void erase(const std::string& key) { commands.erase(key); }
    const Command* find(const std::string& key) const;
    std::vector<std::string> keys() const;

    /// In the order of their registered names.
    std::vector<Command> sorted() const;
    std::size_t longestName() const;
    /// The name of the only command whose key contains `part`, unless `part` is already that key.
    std::optional<std::string> completion(const std::string& part) const;

private:
    std::map<std::string, Command> commands;
};

} // namespace ks::debug
