/*
 * Builds one line of text from the caller's tag, a prefix and the arguments, and hands it to
 * whichever sinks are on. Plain, labelled and level output all end in write, which reads the flags
 * that the show methods set. Nothing is kept for a sink that is switched on later.
 */
#include "debug/classic/DebugOutput.h"

#include "debug/CallSite.h"
#include "debug/PageConsole.h"
#include "debug/classic/LocalChannel.h"
#include "platform/core/Runtime.h"
#include "utils/StringUtil.h"

namespace ks::debug {

void DebugOutput::write(const std::string& prefix, const std::source_location& location, LogArguments arguments) {
    if (!allOn || !(onScreen || onPage || onChannel))
        return;
    const std::string tag = getDebugInfo(location);
    if (tag.find(tagFilter) == std::string::npos)
        return;
    try {
        const std::string line = tag + prefix + textsWithBlanks(arguments);
        if (onScreen)
            tracer(line);
        if (onPage)
            Runtime::current().findService<PageConsole>()->log(line);
        if (onChannel) {
            LocalChannel* channel = Runtime::current().findService<LocalChannel>();
            // One failed delivery switches off all three sinks, so later lines stop at the first
            // check until a sink is switched on again.
            if (!channel || !channel->send("debugger", "output", line))
                showAsTrace();
        }
    } catch (const std::exception&) {
        // A line that cannot be put into words or delivered is lost; logging never fails its caller.
    }
}

std::string DebugOutput::getDebugInfo(std::source_location location) {
    return CallSite::from(location).classicTag() + " -> ";
}

void DebugOutput::showOnScreen() {
    // The tracer has to exist before this call, or the sink stays off.
    onScreen = tracer.isLive();
    tracer("[ DebugOutput/showOnScreen() ] INFO -> Output will now be shown here.");
}

void DebugOutput::showInJavacriptLog() {
    PageConsole* page = Runtime::current().findService<PageConsole>();
    onPage = page && page->log("[ DebugOutput/showInJavacriptLog() ] INFO -> Output will now be shown here.");
}

std::string DebugOutput::prefixFor(const LogArgument& label) {
    return utils::StringUtil::toUpperCase(label.text()) + ":\n\t";
}

void DebugOutput::log(const std::string& word, LogArguments arguments) {
    // Needs at least one argument, which the level methods ensure by passing their first one.
    write(word + "\n\t", arguments.begin()->location, arguments);
}

} // namespace ks::debug
