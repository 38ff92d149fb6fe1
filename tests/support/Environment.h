#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace ks::test {

/// An environment variable set, or unset with no value, for as long as this object lives.
class Environment {
public:
    Environment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name))
            before = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    Environment(const char* name, const std::string& value) : Environment(name, value.c_str()) {}
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        if (before)
            ::setenv(name, before->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> before;
};

} // namespace ks::test
