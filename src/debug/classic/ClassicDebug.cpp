/*
 * Turns the values of a logging call into one line for the console on the stage, the page's script
 * console, or both. init and outputToJavacriptConsole switch these on, and write checks the
 * switches and filters before it joins the values.
 */
#include "debug/classic/ClassicDebug.h"

#include "debug/CallSite.h"
#include "debug/DebugSystemUtil.h"
#include "debug/PageConsole.h"
#include "debug/classic/ClassicConsole.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "utils/StringUtil.h"

namespace ks::debug {

void ClassicDebug::init(Stage& stage) {
    if (window)
        return;
    overlay = make<DebugSystemUtil>(&stage, false, DebugSystemUtil::TEXT_HEIGHT);
    window = make<ClassicConsole>(stage);
    toConsole = {window, [console = window.get()](const std::string& line) { console->output(line); }};
}

void ClassicDebug::outputToJavacriptConsole() {
    if (PageConsole* page = Runtime::current().findService<PageConsole>()) {
        onPage = true;
        page->log("[ Debug ] -> Output will now be shown here.");
    }
}

void ClassicDebug::write(std::string_view type, const std::source_location& location, LogArguments arguments) {
    if (allOff || !(toConsole || onPage))
        return;
    const std::string place = showsLocations ? CallSite::from(location).classicTag() + " ->  " : "";
    if (!filters.admits(place))
        return;
    std::string values = textsWithBlanks(arguments);
    // Drops the blank after the last value, so a warning of "a" and 1 without location reads
    // "WARNING:", a line break, a tab and "a 1".
    if (!values.empty())
        values.pop_back();
    const std::string line = place + (type.empty() ? "" : utils::StringUtil::toUpperCase(type) + ":\n\t") + values;
    toConsole(line);
    // A refusal ends page output until outputToJavacriptConsole is called again.
    onPage = onPage && Runtime::current().findService<PageConsole>()->log(line);
}

} // namespace ks::debug
