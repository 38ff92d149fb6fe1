/*
 * Supplies the parts of a command that do not depend on a particular console: wrapping functions
 * without a result, checking argument counts, listing parameter types and looking up an owner's
 * method by name.
 */
#include "debug/console/Command.h"

#include <fmt/format.h>

namespace ks::debug {

CommandFunction CommandFunction::action(std::function<void(const Arguments&)> run, std::size_t least,
                                        std::size_t most) {
    // Returning an empty optional is how a body says that it has no result.
    const auto body = [run = std::move(run)](const Arguments& arguments) {
        run(arguments);
        return std::optional<Value>();
    };
    return {body, least, most};
}

CommandFunction CommandFunction::action(std::function<void()> run) {
    return action([run = std::move(run)](const Arguments&) { run(); }, 0, 0);
}

std::optional<std::string> CommandFunction::countFault(std::size_t count) const {
    if (count >= leastArguments && count <= mostArguments)
        return std::nullopt;
    // Names the bound that was missed: with exactly one argument allowed, none gives "Expected 1,
    // got 0."
    return fmt::format("Expected {}, got {}.", count < leastArguments ? leastArguments : mostArguments, count);
}

std::string Command::getParamsAsList() const {
    std::vector<std::string> types;
    for (const CommandParameter& parameter : params)
        types.push_back(parameter.optional ? "[" + parameter.type + "]" : parameter.type);
    return fmt::to_string(fmt::join(types, ", "));
}

std::optional<CommandOwner::Method> CommandOwner::findMethod(std::string_view name) {
    for (Method& method : methods()) {
        // The match is exact, including letter case. Moving out of the list is fine because
        // methods() returns it by value.
        if (method.name == name)
            return std::move(method);
    }
    return std::nullopt;
}

} // namespace ks::debug
