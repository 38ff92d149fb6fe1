#pragma once

#include "debug/LogArgument.h"
#include "debug/TextFilters.h"
#include "platform/core/Callback.h"

#include <memory>
#include <string>

namespace ks::inline platform {
class Stage;
}

namespace ks::debug {

class ClassicConsole;
class DebugSystemUtil;

/// The logger of classic game 2, owned by the edition's context. It has no levels, and no sink until `init`.
class ClassicDebug {
public:
    /// The shipped editions are not debugging builds, and their version text says so.
    explicit ClassicDebug(bool showsLocations = false) : showsLocations(showsLocations) {}

    /// Puts a console and a frame-rate overlay on the stage. Only the first call counts; before it both are null.
    void init(Stage& stage);
    const std::shared_ptr<ClassicConsole>& console() const { return window; }
    const std::shared_ptr<DebugSystemUtil>& tracker() const { return overlay; }
    bool isDebugPermitted() const { return showsLocations; }

    void out(LogArgument first, const auto&... rest) { write("", first.location, {first, rest...}); }
    void debug(LogArgument first, const auto&... rest) { write("DEBUG", first.location, {first, rest...}); }
    void info(LogArgument first, const auto&... rest) { write("INFO", first.location, {first, rest...}); }
    void warn(LogArgument first, const auto&... rest) { write("WARNING", first.location, {first, rest...}); }
    void error(LogArgument first, const auto&... rest) { write("ERROR", first.location, {first, rest...}); }
    void fatal(LogArgument first, const auto&... rest) { write("FATAL ERROR", first.location, {first, rest...}); }
    void outEx(LogArgument type, const auto&... values) { write(type.text(), type.location, {values...}); }

    /// With filters, only messages whose location contains one pass; so without locations none does.
    void addFilter(std::string text) { filters.add(std::move(text)); }
    void removeFilter(const std::string& text) { filters.remove(text); }
    void removeAllFilters() { filters.clear(); }

    void outputToJavacriptConsole();
    void turnOffConsoleOutput() { toConsole = {}; }
    /// For good.
    void turnOffAllOutput() { allOff = true; }

private:
    void write(std::string_view type, const std::source_location& location, LogArguments arguments);

    bool showsLocations;
    bool allOff = false;
    bool onPage = false;
    Callback<const std::string&> toConsole;
    TextFilters filters;
    std::shared_ptr<ClassicConsole> window;
    std::shared_ptr<DebugSystemUtil> overlay;
};

} // namespace ks::debug
