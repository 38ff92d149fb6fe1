/*
 * Keeps a table of commands and, beside it, a map of their parameter texts, and runs typed lines
 * against them. The ways of adding a command all end in defineCommand, which fills both stores,
 * and removeCommand clears both, so they hold the same names. run parses a line, finds its command
 * and either outputs its help or hands it to execute, which reports a failure on the terminal
 * instead of passing the exception on.
 */
#include "debug/classic/ClassicInterpreter.h"

#include "debug/console/CommandLine.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace ks::debug {
namespace {

// Checked when commands are added from outside and when they are removed, but not by
// defineCommand, through which the console registers its own.
bool isReserved(std::string_view name) {
    return name == "help" || name == "close" || name == "clear" || name == "copy" || name == "toString";
}

// The type must match exactly; any other, an empty one included, makes addCommandsFromObject pass
// over the whole method.
bool canBeTyped(const CommandParameter& parameter) {
    const std::string& type = parameter.type;
    return type == "String" || type == "Boolean" || type == "Number" || type == "int" || type == "uint";
}

} // namespace

void ClassicInterpreter::addCommand(const std::string& name, CommandFunction function, bool autoClose,
                                    std::string description, Parameters params) {
    if (isReserved(name))
        throw ArgumentError("The command '" + name + "' is a reserved word and cannot be used.");
    if (hasCommand(name))
        throw ArgumentError("The command '" + name + "' is already in use.");
    defineCommand(name, std::move(function), autoClose, std::move(description), std::move(params));
}

void ClassicInterpreter::addCommandFromObject(CommandOwner& owner, const std::string& methodName, bool autoClose,
                                              std::string description) {
    const auto method = owner.findMethod(methodName);
    if (!method) {
        throw ArgumentError("Method '" + methodName + "' not found on parent '" + owner.typeName() +
                            "'. The method must be Public to be used as a command.");
    }
    addCommand(methodName, method->function, autoClose, std::move(description), method->params);
}

void ClassicInterpreter::addCommandsFromObject(CommandOwner& owner, bool excludeInheritedMethods,
                                               const std::set<std::string>& excludeMethods) {
    for (const CommandOwner::Method& method : owner.methods()) {
        // An inherited method is left out only when the flag asks for it, a listed name in either
        // case. Unsuitable methods are skipped without an exception, so one of them does not keep
        // the others from being added.
        const bool excluded = (method.inherited && excludeInheritedMethods) || excludeMethods.contains(method.name);
        if (!excluded && !isReserved(method.name) &&
            std::all_of(method.params.begin(), method.params.end(), canBeTyped))
            defineCommand(method.name, method.function, false, NO_DESCRIPTION, method.params);
    }
}

void ClassicInterpreter::defineCommand(const std::string& name, CommandFunction function, bool autoClose,
                                       std::string description, Parameters params) {
    Command command{name, std::move(function), {}, std::move(description), autoClose};
    if (params) {
        // Parameters without a type do not show in the help. If none remain the text is empty,
        // which differs from the "unknown" text for a list that was not given.
        std::erase_if(*params, [](const CommandParameter& parameter) { return parameter.type.empty(); });
        command.params = std::move(*params);
        paramList[name] = command.params.empty() ? "" : "( " + command.getParamsAsList() + " )";
    } else {
        paramList[name] = "( [Parameters unknown] )";
    }
    commands.set(name, std::move(command));
}

void ClassicInterpreter::removeCommand(const std::string& name) {
    // Keeps removeCommandsFromObject from taking away a built-in such as clear because the owner
    // has a method of that name.
    if (isReserved(name))
        return;
    commands.erase(name);
    paramList.erase(name);
}

void ClassicInterpreter::removeCommandsFromObject(CommandOwner& owner) {
    for (const CommandOwner::Method& method : owner.methods())
        removeCommand(method.name);
}

void ClassicInterpreter::run(const std::string& text) {
    if (text.empty())
        return;
    // Echoed before anything runs, so that the results appear below the line that caused them.
    terminal.output("=> " + text);
    const CommandLine line = CommandLine::parse(text, CommandLine::Dialect::Classic);
    const Command* command = commands.find(line.name);
    if (!command)
        terminal.output("=> Invalid Command: " + line.name);
    else if (line.firstText() == "-h" || line.firstText() == "--help")
        terminal.output(helpLine(*command));
    else
        execute(*command, line.arguments);
}

void ClassicInterpreter::listCommands(double windowEms) const {
    const std::size_t longest = commands.longestName();
    // With 80 ems and a longest name of 10 this is 8 + 1 = 9 cells. The added one also keeps the
    // remainder below from dividing by zero when the window is narrower than the name.
    const std::size_t cellsPerRow = toUint32(windowEms / static_cast<double>(longest)) + std::size_t{1};
    const std::vector<Command> sorted = commands.sorted();
    std::string row;
    for (std::size_t i = 1; i <= sorted.size(); ++i) {
        row += fmt::format("[ {:<{}} ] ", sorted[i - 1].command, longest);
        // Counting from 1, a row goes out when it is full or the names end: 20 names at 9 a row
        // give rows of 9, 9 and 2. The exchange leaves the row empty for the next.
        if (i % cellsPerRow == 0 || i == sorted.size())
            terminal.output(std::exchange(row, {}));
    }
    terminal.output("Add a '-h' or '--help' after any command to get a more detailed description of that command");
}

std::string ClassicInterpreter::helpLine(const Command& command) const {
    // The lookup relies on defineCommand having stored a text, if only an empty one. A command
    // "go" without parameters, described as "Starts", gives "go - Starts".
    const std::string& parameters = paramList.at(command.command);
    return command.command + (parameters.empty() ? "" : " " + parameters) +
           (command.description.empty() ? "" : " - " + command.description);
}

// Takes a copy, since a command may remove itself.
void ClassicInterpreter::execute(Command command, const Value::List& arguments) const {
    try {
        // Asked before the body is called, so a body does not run with a count of arguments that
        // its function refuses.
        if (const auto fault = command.method.countFault(arguments.size()))
            throw ArgumentError(*fault);
        // A command that returns nothing, or null, adds no line of its own.
        if (const auto result = command.method.body(arguments); result && !result->isNull())
            terminal.output(result->toText());
        // Reached only on success: after a failure the window stays open and the message can be
        // read.
        if (command.autoClose)
            terminal.close();
    } catch (const std::exception& failure) {
        terminal.output("=> Failed to execute command.");
        terminal.output(failure.what());
        // The failure's location, which an exception does not carry.
        terminal.output("");
    }
}

} // namespace ks::debug
