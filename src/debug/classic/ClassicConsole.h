#pragma once

#include "debug/LogArgument.h"
#include "debug/classic/ClassicInterpreter.h"
#include "debug/console/CommandInput.h"
#include "platform/display/Key.h"
#include "platform/display/Sprite.h"

namespace ks::inline platform {
class KeyboardEvent;
}

namespace ks::debug {

/// The console of classic game 2's expansion, made by its `ClassicDebug`. It covers the whole stage, always has an
/// input line, and hints at the command that the input completes to.
class ClassicConsole : public Sprite {
public:
    struct Style {
        double width = 0;
        double height = 0;
        Rgb backgroundColor = 0x000000;
        double backgroundAlpha = 0.7;
        Rgb textColor = 0xFFFFFF;
        double fontSize = 12;
    };

    /// Puts itself on the stage, closed.
    explicit ClassicConsole(Stage& stage);

    void open();
    void close();
    bool isOpen() const { return visible(); }

    void output(const auto&... values) { append(textsWithBlanks({values...})); }
    void clear() { log->setText(""); }
    const std::string& getOutput() const { return log->text(); }
    void copyOutputToClipboard() const;

    ClassicInterpreter& commands() { return *interpreter; }
    const Style& style() const { return look; }
    void setStyle(const Style& style);

    int openKeyCode = Key::GRAVE;

protected:
    void setUp() override;

private:
    void addBuiltInCommands();
    void append(const std::string& line);
    void layOut();
    void onKeyUp(const KeyboardEvent& event);

    Stage& home;
    Style look;
    std::optional<ClassicInterpreter> interpreter;
    std::shared_ptr<TextField> title = make<TextField>();
    std::shared_ptr<TextField> log = make<TextField>();
    std::shared_ptr<TextField> hint = make<TextField>();
    std::shared_ptr<CommandInput> input = make<CommandInput>();
};

} // namespace ks::debug
