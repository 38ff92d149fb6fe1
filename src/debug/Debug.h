#pragma once

#include "debug/DebugConsole.h"
#include "debug/LogArgument.h"
#include "platform/core/Callback.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {
class Stage;
}

namespace ks::debug {

class DebugTracker;

/// The logger of the shell and of Keepsmash Wandrel: `Debug::warn("No graphic named", name, "at", x)`. A message is
/// any number of values (see `textOf`). Its state belongs to the current `Runtime`.
class Debug {
public:
    /// A message is output when its level is not above the output level.
    enum Level : unsigned { LEVEL_NONE, LEVEL_FATAL, LEVEL_ERROR, LEVEL_WARN, LEVEL_DEBUG, LEVEL_ALL };

    /// Read at each message.
    struct Settings {
        std::uint32_t COLOR_DEBUG = 0xFFFFFF;
        std::uint32_t COLOR_WARN = 0xFFFF55;
        std::uint32_t COLOR_ERROR = 0xFF5555;
        std::uint32_t COLOR_FATAL = 0xFF5555;
        bool openConsoleOnError = true;
        /// The sinks, all off until `init`.
        bool allowConsole = false;
        bool allowJavascriptConsole = false;
        bool allowTrace = false;
        /// Whether messages carry their caller's location.
        bool showsLocations = true;
    };

    /// Puts the console and the tracker on the stage. Only the first call counts.
    static void init(Stage& stage, bool developerMode = true);
    static Settings& settings();
    /// Both are inert until `init`.
    static DebugConsole& console();
    static DebugTracker& tracker();
    static bool developerMode();
    static bool isDebugPermitted() { return settings().showsLocations; }

    static void out(std::source_location location = std::source_location::current()) { log(LEVEL_ALL, location, {}); }
    static void out(LogArgument first, const auto&... rest) { log(LEVEL_ALL, first.location, {first, rest...}); }
    static void debug(LogArgument first, const auto&... rest) { log(LEVEL_DEBUG, first.location, {first, rest...}); }
    static void warn(LogArgument first, const auto&... rest) { log(LEVEL_WARN, first.location, {first, rest...}); }
    /// Warns, and writes `line` on standard error too, which a terminal or the desktop's journal keeps once the run and
    /// its console are gone: for what the saves refused, which an engineer may be asked about after the run.
    static void warnBeyondTheRun(LogArgument line);
    /// These two open the console, and the current screen stands still until the player closes it.
    static void error(LogArgument first, const auto&... rest) { log(LEVEL_ERROR, first.location, {first, rest...}); }
    static void fatal(LogArgument first, const auto&... rest) { log(LEVEL_FATAL, first.location, {first, rest...}); }
    static void outEx(LogArgument prefix, unsigned level, std::uint32_t colour, bool open, const auto&... values) {
        write({prefix.text(), level, colour, open}, prefix.location, {values...});
    }

    /// The latest errors and fatal errors, oldest first, whatever the level, filters and sinks. Tests expect none.
    static const std::vector<std::string>& loggedErrors();
    static void clearLoggedErrors();

    /// A stopwatch: `endTest` logs the milliseconds since `beginTest`.
    static void beginTest();
    static void endTest(std::string_view label = {}, std::source_location location = std::source_location::current());

    /// With class filters, only messages whose location contains one of them pass.
    static void addClassFilter(std::string_view text);
    static void removeClassFilter(std::string_view text);
    static void removeAllClassFilters();
    /// Messages that contain one of these, in upper case, are dropped.
    static void addOmitFilter(std::string_view text);
    static void removeOmitFilter(std::string_view text);
    static void removeAllOmitFilters();

    static void setOutputLevel(unsigned level);
    static unsigned getOutputLevel();
    /// Hears each message that is output, with its prefix and without its location.
    static void setOutputCallback(const Callback<const std::string&>& callback);
    /// Chooses the parts of a location.
    static void formatOutput(bool package = true, bool className = true, bool method = true, bool line = true);

private:
    struct Style {
        std::string prefix;
        unsigned level;
        std::optional<std::uint32_t> colour;
        bool opensConsole = false;
    };

    static Style styleOf(Level level);
    static void log(Level level, const std::source_location& location, LogArguments arguments);
    static void write(const Style& style, const std::source_location& location, LogArguments arguments);
    static void writeToPage(const std::string& text);
};

} // namespace ks::debug
