/*
 * Turns a compiler's record of a source position into a package, a class and a method, and prints
 * these for log lines. `from` has the signature cut down to a qualified name, then sorts its
 * scopes by the case of their first letter. `text` joins the parts that a format asks for, and
 * `classicTag` builds on it.
 */
#include "debug/CallSite.h"

#include "utils/StringUtil.h"

#include <fmt/format.h>

#include <cctype>
#include <filesystem>
#include <vector>

namespace ks::debug {
namespace {

/// The qualified name in a compiler's signature of a function, without result, template arguments and parameters.
std::string qualifiedName(std::string signature) {
    constexpr std::string_view UNNAMED = "(anonymous namespace)::";
    for (size_t at; (at = signature.find(UNNAMED)) != std::string::npos;)
        signature.erase(at, UNNAMED.size());

    std::string name;
    int templateDepth = 0;
    for (const char c : signature.substr(0, signature.find('('))) {
        // The depth keeps template arguments out, and a space outside them discards the result
        // type gathered so far: `void ks::debug::Debug::log` leaves `ks::debug::Debug::log`.
        if (c == '<' || c == '>')
            templateDepth += c == '<' ? 1 : -1;
        else if (templateDepth == 0 && c == ' ')
            name.clear();
        else if (templateDepth == 0)
            name += c;
    }
    return name;
}

} // namespace

CallSite CallSite::from(const std::source_location& location) {
    std::vector<std::string> scopes = utils::StringUtil::split(qualifiedName(location.function_name()), ':');
    CallSite site{.className = std::filesystem::path(location.file_name()).stem().string(),
                  .method = scopes.back(),
                  .line = location.line()};
    scopes.pop_back();
    for (const std::string& scope : scopes) {
        // An empty scope reads as the null character, which is neither upper nor lower case, so it
        // is skipped. `ks::debug::Debug::log` gives the package `debug` and the class `Debug`.
        const auto initial = static_cast<unsigned char>(scope[0]);
        if (std::isupper(initial))
            site.className = scope;
        else if (std::islower(initial) && scope != "ks")
            site.package += (site.package.empty() ? "" : ".") + scope;
    }
    // A constructor's last scope repeats its class, so it would only be shown twice.
    if (site.method == site.className)
        site.method.clear();
    return site;
}

std::string CallSite::text(Format format) const {
    std::string text = format.package ? package : "";
    if (format.className)
        text += (text.empty() ? "" : "::") + className;
    if (format.method && !method.empty())
        text += (format.className || format.package ? "/" : "") + method;
    if (format.line && line > 0)
        text += (format.className || format.package || format.method ? ":" : "") + std::to_string(line);
    return text;
}

std::string CallSite::classicTag() const {
    return fmt::format("[ {} : {} ]", text({.line = false}), line);
}

} // namespace ks::debug
