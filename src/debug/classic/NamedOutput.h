#pragma once

#include "debug/classic/DebugOutput.h"

#include <memory>
#include <string>

namespace ks::debug {

/// One class's own way into a `DebugOutput`, which can be switched off or singled out. A member of that class.
class NamedOutput {
public:
    NamedOutput(DebugOutput& log, std::string className) : log(shared(&log)), className(std::move(className)) {}

    void out(LogArgument first, const auto&... rest) { write(" ", first.location, {first, rest...}); }
    void outEx(LogArgument label, const auto&... values) { write(label.text() + "\n\t", label.location, {values...}); }

    void turnOn() { on = true; }
    void turnOff() { on = false; }
    /// While it is the filter, the named outputs of other classes write nothing.
    void setIsFilter(bool isFilter) { log->classFilter = isFilter ? className : ""; }

private:
    void write(const std::string& prefix, const std::source_location& location, LogArguments arguments) {
        if (on && (log->classFilter.empty() || log->classFilter == className))
            log->write(prefix, location, arguments);
    }

    std::shared_ptr<DebugOutput> log;
    std::string className;
    bool on = true;
};

} // namespace ks::debug
