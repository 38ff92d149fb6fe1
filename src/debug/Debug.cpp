/*
 * Carries log messages from their callers to the sinks. `log` gives a message the style of its
 * level, keeps it if it is an error and hands it to `write`, which `outEx` and `endTest` call
 * directly. `write` applies the output level and the filters, then tells the callback, the console
 * and the page. Settings, filters, kept errors and the stopwatch share one `LoggerState`. `init`
 * replaces the inert console and tracker by ones on the stage and lets the console show messages.
 */
#include "debug/Debug.h"

#include "debug/CallSite.h"
#include "debug/DebugTracker.h"
#include "debug/PageConsole.h"
#include "debug/TextFilters.h"
#include "platform/core/Runtime.h"
#include "utils/StringUtil.h"

#include <cstdio>
#include <fmt/format.h>

namespace ks::debug {
namespace {

using utils::StringUtil;

// Once this many are kept, `log` drops the oldest for each new one.
constexpr std::size_t MOST_KEPT_ERRORS = 256;

// The console and tracker start out built without a stage rather than null, because
// `Debug::console` and `Debug::tracker` dereference them even before `init`. The format starts
// with no parts, so until `formatOutput` is called a location is written as `[]`.
struct LoggerState {
    Debug::Settings settings;
    unsigned outputLevel = Debug::LEVEL_ALL;
    CallSite::Format format{false, false, false, false};
    TextFilters classFilters;
    TextFilters omitFilters;
    Callback<const std::string&> outputCallback;
    std::vector<std::string> errors;
    Millis stopwatchStart = 0;
    bool developerMode = false;
    bool initialised = false;
    std::shared_ptr<DebugConsole> console = make<DebugConsole>();
    std::shared_ptr<DebugTracker> tracker = make<DebugTracker>();
};

LoggerState& state() {
    return service<LoggerState>();
}

// Puts a space after each argument, the last one too, unless the argument ends its own line: the
// prefix `WARNING: ` with `No graphic named` and `hat` gives `WARNING: No graphic named hat `.
std::string joined(std::string text, LogArguments arguments) {
    for (const LogArgument& argument : arguments) {
        const std::string piece = argument.text();
        text += piece.ends_with('\n') ? piece : piece + " ";
    }
    return text;
}

/// A command that makes a filter of each of its arguments.
CommandFunction filterCommand(void (*addFilter)(std::string_view), std::string confirmation) {
    // Captured by copy, because the command runs long after the parameters of `filterCommand` are
    // gone.
    const auto run = [=](const CommandFunction::Arguments& arguments) {
        std::vector<std::string> words;
        for (const Value& argument : arguments) {
            addFilter(argument.toText());
            words.push_back(StringUtil::toUpperCase(argument.toText()));
        }
        Debug::out(fmt::format("{}{}", confirmation, fmt::join(words, ",")));
    };
    return CommandFunction::action(run, 0, CommandFunction::ANY_NUMBER);
}

void addFilterCommands(DebugConsole& console) {
    console.addCommand("omit", filterCommand(&Debug::addOmitFilter, "Omitted statements: "),
                       {.description = "Omits debug statements from outputting (INFO, DEBUG, etc.).",
                        .params = {{"String Array", "A list of statements to omit.", true}}});
    console.addCommand(
        "filter", filterCommand(&Debug::addClassFilter, "Filtered classnames: "),
        {.description = "Filters output to come only from the classnames provided (Requires debug mode).",
         .params = {{"String Array", "A list of classnames to filter out.", true}}});
}

} // namespace

void Debug::init(Stage& stage, bool developerMode) {
    LoggerState& logger = state();
    if (std::exchange(logger.initialised, true))
        return;
    logger.developerMode = developerMode;
    logger.settings.allowTrace = logger.settings.allowConsole = true;
    logger.settings.allowJavascriptConsole = developerMode;
    // A reference taken earlier from `tracker` or `console` does not follow to these new objects.
    // The filter commands are added further down because they must go to the new console.
    logger.tracker = make<DebugTracker>(&stage, developerMode);
    logger.console = make<DebugConsole>(&stage, developerMode);
    // Outside developer mode, warnings are dropped along with debug messages, as LEVEL_WARN is 3
    // and LEVEL_ERROR is 2.
    setOutputLevel(developerMode ? LEVEL_ALL : LEVEL_ERROR);
    formatOutput();
    addFilterCommands(console());
    if (!isDebugPermitted()) {
        outEx("", LEVEL_ALL, settings().COLOR_WARN, false,
              "[Debug] Debug mode is off for your application. All traces will output without formatting.");
    }
}

Debug::Settings& Debug::settings() {
    return state().settings;
}

DebugConsole& Debug::console() {
    return *state().console;
}

DebugTracker& Debug::tracker() {
    return *state().tracker;
}

bool Debug::developerMode() {
    return state().developerMode;
}

const std::vector<std::string>& Debug::loggedErrors() {
    return state().errors;
}

void Debug::clearLoggedErrors() {
    state().errors.clear();
}

void Debug::beginTest() {
    state().stopwatchStart = now();
}

void Debug::endTest(std::string_view label, std::source_location location) {
    // Reading the stopwatch does not stop it, so several calls can follow one `beginTest`, each
    // measuring from the same start. The label `load` after 12 milliseconds gives `LOAD: 12ms `.
    write({label.empty() ? "TEST:\n\t" : StringUtil::toUpperCase(label) + ": ", LEVEL_DEBUG}, location,
          {numberText(now() - state().stopwatchStart) + "ms"});
}

void Debug::addClassFilter(std::string_view text) {
    state().classFilters.add(std::string(text));
}

void Debug::removeClassFilter(std::string_view text) {
    state().classFilters.remove(std::string(text));
}

void Debug::removeAllClassFilters() {
    state().classFilters.clear();
}

void Debug::addOmitFilter(std::string_view text) {
    state().omitFilters.add(StringUtil::toUpperCase(text));
}

void Debug::removeOmitFilter(std::string_view text) {
    state().omitFilters.remove(StringUtil::toUpperCase(text));
}

void Debug::removeAllOmitFilters() {
    state().omitFilters.clear();
}

void Debug::setOutputLevel(unsigned level) {
    state().outputLevel = level;
}

unsigned Debug::getOutputLevel() {
    return state().outputLevel;
}

void Debug::setOutputCallback(const Callback<const std::string&>& callback) {
    state().outputCallback = callback;
}

void Debug::formatOutput(bool package, bool className, bool method, bool line) {
    state().format = {package, className, method, line};
}

Debug::Style Debug::styleOf(Level level) {
    const Settings& chosen = settings();
    switch (level) {
    case LEVEL_FATAL: return {"FATAL ERROR:\n\t", level, chosen.COLOR_FATAL, chosen.openConsoleOnError};
    case LEVEL_ERROR: return {"ERROR:\n\t", level, chosen.COLOR_ERROR, chosen.openConsoleOnError};
    case LEVEL_WARN: return {"WARNING: ", level, chosen.COLOR_WARN};
    case LEVEL_DEBUG: return {"DEBUG: ", level, chosen.COLOR_DEBUG};
    // Without a colour of its own, the message takes the console's default text colour.
    default: return {"", level};
    }
}

void Debug::log(Level level, const std::source_location& location, LogArguments arguments) {
    // Data classes also log from tools that never start an application.
    if (!Runtime::exists())
        return;
    const Style style = styleOf(level);
    // Errors are kept before `write` can drop the message, so neither the output level nor a
    // filter hides them from `loggedErrors`. The kept text has the prefix but no location.
    if (level <= LEVEL_ERROR) {
        auto& errors = state().errors;
        if (errors.size() == MOST_KEPT_ERRORS)
            errors.erase(errors.begin());
        errors.push_back(joined(style.prefix, arguments));
    }
    write(style, location, arguments);
}

void Debug::warnBeyondTheRun(LogArgument line) {
    // Printed first and directly, so that the line gets out even where `log` returns early for
    // want of a `Runtime`, and whatever the level and filters.
    fmt::print(stderr, "{}\n", line.text());
    log(LEVEL_WARN, line.location, {line});
}

void Debug::write(const Style& style, const std::source_location& location, LogArguments arguments) {
    const LoggerState& logger = state();
    if (style.level > logger.outputLevel)
        return;
    const std::string message = joined(style.prefix, arguments);
    std::string text = message;
    if (isDebugPermitted()) {
        // Class filters see only the parts that `formatOutput` has left in, so a filter on a
        // package cannot match while packages are hidden. With locations switched off, class
        // filters are not consulted.
        const std::string place = "[" + CallSite::from(location).text(logger.format) + "]";
        if (!logger.classFilters.admits(place))
            return;
        text = place + " " + message;
    }
    // The location is part of what is searched here, so an omit filter can match it as well as the
    // message.
    if (logger.omitFilters.anyOccursIn(text))
        return;

    logger.outputCallback(message);
    if (logger.settings.allowConsole) {
        // The text is listed before the console opens, so the window shows the error that opened
        // it.
        console().output(text, style.colour);
        if (style.opensConsole)
            console().open();
    }
    if (logger.settings.allowJavascriptConsole)
        writeToPage(text);
}

void Debug::writeToPage(const std::string& text) {
    PageConsole* page = Runtime::current().findService<PageConsole>();
    if (!page || page->log(text))
        return;
    // Must be cleared before the warning goes out: `outEx` leads back through `write`, which would
    // call this method again and fail again without end.
    settings().allowJavascriptConsole = false;
    outEx("", LEVEL_ALL, settings().COLOR_WARN, false,
          "[Debug] The page's script console is unavailable. The host page must allow this program script access.");
}

} // namespace ks::debug
