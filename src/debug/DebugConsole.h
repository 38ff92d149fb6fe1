#pragma once

#include "debug/console/Command.h"
#include "platform/core/Callback.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ks::inline platform {
class KeyboardEvent;
class Stage;
} // namespace ks::inline platform

namespace ks::debug {

class CommandInterpreter;
class ConsoleWindow;

/// The window at the bottom of the stage that shows the log and, in developer mode, takes commands. Owned by `Debug`.
/// Ctrl+Shift+grave opens it and grave closes it. Built without a stage it is inert: it keeps and shows nothing.
class DebugConsole : public Object {
public:
    explicit DebugConsole(Stage* stage = nullptr, bool developerMode = true);

    /// Opening an open console redraws it, scrolls to the bottom and empties the input line.
    void open();
    void close();
    bool isOpen() const { return opened; }
    void maximize() { setMaximized(true); }
    void minimize() { setMaximized(false); }
    bool maximized() const { return isMaximized; }

    void output(const std::string& text, std::optional<std::uint32_t> colour = {});
    /// Empties the window, and with `all` the history too.
    void clear(bool all = false);
    void copyToClipboard();
    /// Everything that was output, a line each.
    const std::string& getHistory() const { return history; }
    /// The messages that are still listed, run together.
    std::string getOutput() const;

    /// See `CommandInterpreter` for these.
    void addCommand(const std::string& name, CommandFunction function, const CommandOptions& options = {});
    bool hasCommand(std::string_view name) const;
    void removeCommand(std::string_view name);
    void removeAllCommands();
    void runScript(std::string_view script);
    void loadScript(const std::string& url);

    /// How it looks. The height is at least 0.4 of the stage's.
    struct Style {
        double width = 0;
        double height = 0;
        std::uint32_t backgroundColor = 0x000000;
        double backgroundAlpha = 0.8;
        /// Changing it recolours every listed message.
        std::uint32_t defaultTextColor = 0xFFFFFF;
        /// Of messages to come.
        double fontSize = 12;
        bool wordWrap = true;
    };
    const Style& style() const { return look; }
    void setStyle(Style style);

    bool developerMode() const { return developer; }
    void setDeveloperMode(bool on);

    /// The open key.
    int keyCode;
    std::size_t maxMessages = 256;
    Callback<> onOpen;
    Callback<> onClose;

protected:
    void setUp() override;

private:
    void addWindowCommands();
    void setMaximized(bool on);
    void onKeyUp(const KeyboardEvent& event);
    void onResize();

    /// Null when inert; the stage lasts as long as the run.
    Stage* stage;
    bool developer;
    Style look;
    bool opened = false;
    bool isMaximized = false;
    std::string history;
    std::shared_ptr<ConsoleWindow> window;
    std::shared_ptr<CommandInterpreter> interpreter;
};

} // namespace ks::debug
