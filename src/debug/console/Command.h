#pragma once

#include "platform/core/Value.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ks::debug {

/// What a console command runs, and how many typed arguments it takes.
struct CommandFunction {
    static constexpr std::size_t ANY_NUMBER = std::numeric_limits<std::size_t>::max();

    using Arguments = Value::List;
    /// Gives none when it has no result. Reports failure by throwing.
    using Body = std::function<std::optional<Value>(const Arguments&)>;

    Body body;
    std::size_t leastArguments = 0;
    std::size_t mostArguments = 0;

    /// A function without a result.
    static CommandFunction action(std::function<void(const Arguments&)> run, std::size_t least, std::size_t most);
    static CommandFunction action(std::function<void()> run);

    /// What is wrong with that number of arguments, if anything.
    std::optional<std::string> countFault(std::size_t count) const;
};

struct CommandParameter {
    std::string type;
    std::string description;
    bool optional = false;
};

/// One entry of a console's command table.
struct Command {
    static constexpr const char* NO_DESCRIPTION = "No description available.";

    std::string command;
    CommandFunction method;
    std::vector<CommandParameter> params;
    std::string description = NO_DESCRIPTION;
    bool autoClose = false;
    bool outputReturnValue = false;

    /// "script, [Boolean]"
    std::string getParamsAsList() const;
};

/// An object that describes its public methods, so that a console can offer them as commands.
class CommandOwner {
public:
    struct Method {
        std::string name;
        CommandFunction function;
        std::vector<CommandParameter> params;
        bool inherited = false;
    };

    virtual ~CommandOwner() = default;

    virtual std::string typeName() const = 0;
    virtual std::vector<Method> methods() = 0;

    std::optional<Method> findMethod(std::string_view name);
};

struct CommandOptions {
    /// What is given here replaces what the owner declares.
    struct Parameter {
        std::optional<std::string> type;
        std::optional<std::string> description;
        std::optional<bool> optional;
    };

    std::string description = Command::NO_DESCRIPTION;
    std::vector<Parameter> params;
    bool autoClose = false;
    bool outputReturnValue = false;
    /// Declares the parameters, in its method of the command's name. Read only while the command is added.
    CommandOwner* parent = nullptr;
};

} // namespace ks::debug
