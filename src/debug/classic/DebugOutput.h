#pragma once

#include "debug/LogArgument.h"
#include "debug/classic/DebugOutputType.h"
#include "platform/core/Callback.h"

#include <string>

namespace ks::debug {

/// The logger of classic game 1, owned by the edition's context. Its lines go nowhere until a sink is switched on.
class DebugOutput : public Object {
public:
    void out(LogArgument first, const auto&... rest) { write(" ", first.location, {first, rest...}); }
    void info(LogArgument first, const auto&... rest) { log(DebugOutputType::INFO, {first, rest...}); }
    void debug(LogArgument first, const auto&... rest) { log(DebugOutputType::DEBUG, {first, rest...}); }
    void warn(LogArgument first, const auto&... rest) { log(DebugOutputType::WARNING, {first, rest...}); }
    void error(LogArgument first, const auto&... rest) { log(DebugOutputType::ERROR, {first, rest...}); }
    void fatal(LogArgument first, const auto&... rest) { log(DebugOutputType::FATAL, {first, rest...}); }
    /// The label, in upper case, is the level word.
    void outEx(LogArgument label, const auto&... values) { write(prefixFor(label), label.location, {values...}); }
    void write(const std::string& prefix, const std::source_location& location, LogArguments arguments);

    /// The tag that a line from the caller would carry.
    static std::string getDebugInfo(std::source_location location = std::source_location::current());

    void turnOnAll() { allOn = true; }
    void turnOffAll() { allOn = false; }
    /// Only lines whose tag contains the text pass.
    void setFilter(std::string text = {}) { tagFilter = std::move(text); }

    /// The sinks. Each stays off when there is nothing to write to.
    void showOnScreen();
    void showOffScreen() { onScreen = false; }
    void showInJavacriptLog();
    void showInExternalViewer() { onChannel = true; }
    /// Switches every sink off.
    void showAsTrace() { onScreen = onPage = onChannel = false; }

    /// Writes to the `OnScreenTracer` that was made last, if any, whatever the switches.
    Callback<const std::string&> tracer;
    /// When set, it is the only class whose `NamedOutput` writes.
    std::string classFilter;

private:
    static std::string prefixFor(const LogArgument& label);
    void log(const std::string& word, LogArguments arguments);

    std::string tagFilter;
    bool allOn = true;
    bool onScreen = false;
    bool onPage = false;
    bool onChannel = false;
};

} // namespace ks::debug
