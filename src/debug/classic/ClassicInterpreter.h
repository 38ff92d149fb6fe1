#pragma once

#include "debug/console/CommandTable.h"
#include "platform/core/Callback.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace ks::debug {

/// Runs the commands of a `ClassicConsole`, which owns it. Names are case-sensitive, and there are no scripts.
class ClassicInterpreter {
public:
    static constexpr const char* NO_DESCRIPTION = "No description available";

    using Parameters = std::optional<std::vector<CommandParameter>>;

    /// What it needs of the window.
    struct Terminal {
        Callback<const std::string&> output;
        Callback<> close;
    };

    explicit ClassicInterpreter(Terminal terminal) : terminal(std::move(terminal)) {}

    /// Both throw `ArgumentError` for a name that is reserved or taken, and for a method that the owner lacks.
    void addCommand(const std::string& name, CommandFunction function, bool autoClose = false,
                    std::string description = NO_DESCRIPTION, Parameters params = {});
    void addCommandFromObject(CommandOwner& owner, const std::string& methodName, bool autoClose = false,
                              std::string description = NO_DESCRIPTION);
    /// Offers each method whose arguments can be typed, replacing commands of the same names.
    void addCommandsFromObject(CommandOwner& owner, bool excludeInheritedMethods = true,
                               const std::set<std::string>& excludeMethods = {});
    /// Refuses nothing. Parameters of none are shown as unknown.
    void defineCommand(const std::string& name, CommandFunction function, bool autoClose, std::string description,
                       Parameters params);

    bool hasCommand(const std::string& name) const { return commands.find(name) != nullptr; }
    void removeCommand(const std::string& name);
    void removeCommandsFromObject(CommandOwner& owner);

    void run(const std::string& line);
    std::optional<std::string> completion(const std::string& input) const { return commands.completion(input); }
    /// Outputs every command's name, as many to a row as fit a window so many ems wide.
    void listCommands(double windowEms) const;

private:
    std::string helpLine(const Command& command) const;
    void execute(Command command, const Value::List& arguments) const;

    Terminal terminal;
    CommandTable commands;
    std::map<std::string, std::string> paramList;
};

} // namespace ks::debug
