#pragma once

#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <exception>
#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace ks::debug {

/// The text form of anything that is logged: a text, number, flag, enumerator or exception, an object with `toString`
/// or `toText`, or a pointer or optional that holds one of these. None is "null".
template <class T>
std::string textOf(const T& value) {
    if constexpr (std::is_null_pointer_v<T>)
        return "null";
    else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>)
        return value ? value : "null";
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::is_floating_point_v<T>)
        return numberText(value);
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<long long>(value));
    else if constexpr (std::is_base_of_v<std::exception, T>)
        return value.what();
    else if constexpr (requires { value.toString(); })
        return value.toString();
    else if constexpr (requires { value.toText(); })
        return value.toText();
    else if constexpr (requires { *value; })
        return value ? textOf(*value) : "null";
    else
        return fmt::to_string(value);
}

/// One value of a message, valid during the logging call and turned into text only if the message is output. Being
/// made in the caller's code, the first one also tells where that is.
class LogArgument {
public:
    template <class T>
    LogArgument(const T& value, std::source_location location = std::source_location::current())
        : location(location), value(static_cast<const void*>(std::addressof(value))),
          convert([](const void* erased) { return textOf(*static_cast<const T*>(erased)); }) {}

    std::string text() const { return convert(value); }

    std::source_location location;

private:
    const void* value;
    std::string (*convert)(const void*);
};

using LogArguments = std::initializer_list<LogArgument>;

/// The classic games' way of joining: a blank after each argument.
inline std::string textsWithBlanks(LogArguments arguments) {
    std::string text;
    for (const LogArgument& argument : arguments)
        text += argument.text() + " ";
    return text;
}

} // namespace ks::debug
