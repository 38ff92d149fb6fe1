/*
 * Takes a line from echo to result: run prints it, parses it, looks the command up by its
 * lower-case name, and then either prints help or executes it. Scripts and loaded files are split
 * into lines that go through the same run, so they obey the same rules as typed input. Output,
 * errors and closing all go through the terminal callbacks. The command table is filled with the
 * built-in commands in setUp and changed later through the add and remove methods.
 */
#include "debug/console/CommandInterpreter.h"

#include "debug/Debug.h"
#include "debug/console/CommandHelp.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/ScopeExit.h"
#include "utils/StringUtil.h"

#include <algorithm>

namespace ks::debug {
namespace {

using utils::StringUtil;

constexpr std::size_t SHORTEST_COMPLETED_INPUT = 2;
constexpr std::string_view FILE_SCHEME = "file://";

// Expects a lower-case key. "run" and "load" are not in the list, so they can be removed like
// added commands, though addCommand refuses their names while they are present.
bool isReserved(std::string_view key) {
    return key == "help" || key == "close" || key == "clear" || key == "copy" || key == "tostring";
}

// Merges two sources by position: the owner's method gives types and optional flags, and the
// options override them field by field. If the owner declares two parameters and the options
// describe one, the first is merged and the second stays as declared.
std::vector<CommandParameter> parametersOf(const std::string& name, const CommandOptions& options) {
    std::vector<CommandParameter> params;
    if (const auto method = options.parent ? options.parent->findMethod(name) : std::nullopt) {
        for (const CommandParameter& declared : method->params)
            params.push_back({declared.type, Command::NO_DESCRIPTION, declared.optional});
    }
    // The options may list more parameters than the owner declares; growing first keeps params[i]
    // in range below.
    params.resize(std::max(params.size(), options.params.size()));
    for (std::size_t i = 0; i < options.params.size(); ++i) {
        const CommandOptions::Parameter& given = options.params[i];
        params[i] = {given.type.value_or(params[i].type), given.description.value_or(params[i].description),
                     given.optional.value_or(params[i].optional)};
    }
    return params;
}

} // namespace

void CommandInterpreter::setUp() {
    using Arguments = CommandFunction::Arguments;
    // Uses defineCommand because addCommand would refuse the reserved name. The body takes no
    // arguments: "help run" is answered by helpAskedFor before execution, while "help" with an
    // unknown name reaches the count check and fails with "Expected 0, got 1."
    defineCommand("help", CommandFunction::action([this] { print(commandList(commands)); }),
                  {.description = "Provides helpful info for commands.",
                   .params = {{"command", "Displays help info on that command.", true}}});
    // A script of several commands has to be quoted, since the parser also splits at semicolons:
    // run "a;b" passes one argument, but run a;b passes two and is refused.
    defineCommand("run",
                  CommandFunction::action([this](const Arguments& given) { runScript(given[0].toText()); }, 1, 1),
                  {.description = "Runs a series of commands delimited by a semicolon (;).",
                   .params = {{"script", "The script to execute."}}});
    defineCommand("load",
                  CommandFunction::action([this](const Arguments& given) { loadScript(given[0].toText()); }, 1, 1),
                  {.description = "Loads a text file and executes commands within.",
                   .params = {{"url", "URL of the script file."}}});
}

void CommandInterpreter::addCommand(const std::string& name, CommandFunction function, const CommandOptions& options) {
    const std::string key = StringUtil::toLowerCase(name);
    if (isReserved(key))
        return printError("'" + key + "' is an internal command and cannot be added.");
    if (commands.find(key))
        return printError("'" + key + "' is already a predefined command and cannot be added.");
    // This only reports. The command is still defined, with just the parameters that the options
    // give.
    if (options.parent && !options.parent->findMethod(name)) {
        printError(
            "Parameters for the '" + key +
            "' command cannot be found.\nPlease make sure the method passed is PUBLIC to the 'parent' paramter.");
    }
    defineCommand(name, std::move(function), options);
}

void CommandInterpreter::defineCommand(const std::string& name, CommandFunction function,
                                       const CommandOptions& options) {
    // The key is in lower case for lookup, while the command keeps the name as it was registered
    // for display and sorting.
    commands.set(StringUtil::toLowerCase(name), {name, std::move(function), parametersOf(name, options),
                                                 options.description, options.autoClose, options.outputReturnValue});
}

bool CommandInterpreter::hasCommand(std::string_view name) const {
    return commands.find(StringUtil::toLowerCase(name)) != nullptr;
}

void CommandInterpreter::removeCommand(std::string_view name) {
    if (const std::string key = StringUtil::toLowerCase(name); !isReserved(key))
        commands.erase(key);
}

void CommandInterpreter::removeAllCommands() {
    // The loop runs over a copy of the keys, so erasing entries does not disturb it.
    for (const std::string& key : commands.keys())
        removeCommand(key);
}

void CommandInterpreter::run(const std::string& text) {
    if (text.empty() || !developerMode)
        return;
    print("=> " + text);
    // Comes before the lookup, so lines that turn out to be unknown or faulty are heard too.
    terminal.lineEntered(text);

    const CommandLine line = CommandLine::parse(text);
    const Command* command = commands.find(StringUtil::toLowerCase(line.name));
    if (!command)
        printError("'" + line.name + "' is not a recognized command.");
    else if (const auto help = helpAskedFor(*command, line))
        print(*help);
    else
        execute(*command, line.arguments);
}

std::optional<std::string> CommandInterpreter::helpAskedFor(const Command& command, const CommandLine& line) const {
    const std::string first = line.firstText();
    // Checked before anything else, so "-h" works after every command, "help" included, and the
    // command itself does not run.
    if (first == "-h")
        return commandHelp(command);
    if (command.command != "help")
        return std::nullopt;
    if (first == "-a")
        return commandGrid(commands);
    const Command* subject = commands.find(StringUtil::toLowerCase(first));
    return subject ? std::optional(commandHelp(*subject)) : std::nullopt;
}

// Takes a copy, since a command may remove itself.
void CommandInterpreter::execute(Command command, const Value::List& arguments) {
    // Checked before the body runs, so a body may index its arguments up to its declared minimum,
    // as "run" and "load" do with given[0].
    if (const auto fault = command.method.countFault(arguments.size()))
        return printError("Failed to execute command. Incorrect number of arguments.\n" + *fault);
    std::optional<Value> result;
    try {
        result = command.method.body(arguments);
    } catch (const std::exception& failure) {
        // Returning here means that a failed command neither prints a result nor closes the
        // console.
        return printError(std::string("Failed to execute command.\n") + failure.what());
    }
    if (command.outputReturnValue)
        print("OUTPUT => " + (result ? result->toText() : "undefined"));
    if (command.autoClose)
        terminal.close();
}

void CommandInterpreter::runScript(std::string_view script) {
    print("  -- Running script...");
    for (const std::string& line : StringUtil::split(script, ';'))
        run(line);
    print("  -- Finished running script.");
}

void CommandInterpreter::loadScript(const std::string& url) {
    // Sets the flag and tests its old value in one step. The flag stays set until runFile ends, so
    // a "load" line inside a loaded file is ignored.
    if (std::exchange(loading, true))
        return;
    print("  Loading script from url: " + url);
    // The url is captured by value because the caller's string may be gone when the timer fires.
    Runtime::current().setTimeout(0, {this, [this, url] { runFile(url); }});
}

void CommandInterpreter::runFile(std::string_view url) {
    // Clears the flag on every way out, including the early return after a failed read; otherwise
    // no later load would start.
    const ScopeExit release([this] { loading = false; });
    std::string script;
    try {
        script = readFile(url.substr(url.starts_with(FILE_SCHEME) ? FILE_SCHEME.size() : 0));
    } catch (const Error&) {
        return printError("Script failed to load.");
    }
    print("  Script successfully loaded.");
    for (const std::string& line : StringUtil::split(script, '\n'))
        run(line);
}

std::optional<std::string> CommandInterpreter::completion(std::string_view input) const {
    if (input.size() < SHORTEST_COMPLETED_INPUT)
        return std::nullopt;
    // Keys are stored in lower case, so the input has to be lowered to match.
    return commands.completion(StringUtil::toLowerCase(input));
}

void CommandInterpreter::print(const std::string& text) const {
    terminal.output(text, std::nullopt);
}

void CommandInterpreter::printError(const std::string& text) const {
    terminal.output("ERROR => " + text, Debug::settings().COLOR_ERROR);
}

} // namespace ks::debug
