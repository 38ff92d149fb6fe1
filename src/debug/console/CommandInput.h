#pragma once

#include "platform/text/TextField.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace ks::debug {

/// A console's input line: Tab completes, Enter completes or else runs, and Up and Down recall earlier lines.
class CommandInput : public TextField {
public:
    static constexpr double HEIGHT = 20;

    /// The console passes on the keys that are released while it is open.
    void handleKey(int keyCode);
    /// Makes a line the newest that can be recalled.
    void remember(const std::string& line);
    void takeFocus();

    /// The command that a text completes to.
    std::function<std::optional<std::string>(const std::string&)> complete;
    Callback<const std::string&> onEnter;

protected:
    void setUp() override;

private:
    void show(const std::string& line);
    void enter();

    /// Newest first.
    std::deque<std::string> entered;
    std::size_t recalled = 0;
};

} // namespace ks::debug
