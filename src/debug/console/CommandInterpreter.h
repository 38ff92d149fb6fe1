#pragma once

#include "debug/console/CommandLine.h"
#include "debug/console/CommandTable.h"
#include "platform/core/Callback.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ks::debug {

/// Runs the debug console's commands and scripts; owned by the console. Names ignore letter case, and every failure
/// becomes a line of output. It starts with the commands "help", "run" and "load".
class CommandInterpreter : public Object {
public:
    /// What it needs of the window.
    struct Terminal {
        Callback<const std::string&, std::optional<std::uint32_t>> output;
        /// Hears each line before it runs.
        Callback<const std::string&> lineEntered;
        Callback<> close;
    };

    explicit CommandInterpreter(Terminal terminal) : terminal(std::move(terminal)) {}

    /// Refuses a reserved name and one that is taken.
    void addCommand(const std::string& name, CommandFunction function, const CommandOptions& options = {});
    /// Refuses nothing.
    void defineCommand(const std::string& name, CommandFunction function, const CommandOptions& options);
    bool hasCommand(std::string_view name) const;
    /// These two leave the reserved names alone.
    void removeCommand(std::string_view name);
    void removeAllCommands();

    void run(const std::string& line);
    /// Runs lines that are separated by semicolons.
    void runScript(std::string_view script);
    /// Runs the lines of a local file a moment later. Ignored until an earlier load has finished.
    void loadScript(const std::string& url);

    std::optional<std::string> completion(std::string_view input) const;

    /// Without it no line is run.
    bool developerMode = true;

protected:
    void setUp() override;

private:
    std::optional<std::string> helpAskedFor(const Command& command, const CommandLine& line) const;
    void execute(Command command, const Value::List& arguments);
    void runFile(std::string_view url);
    void print(const std::string& text) const;
    void printError(const std::string& text) const;

    Terminal terminal;
    CommandTable commands;
    bool loading = false;
};

} // namespace ks::debug
