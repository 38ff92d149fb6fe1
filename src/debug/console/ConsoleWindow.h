#pragma once

#include "debug/DebugConsole.h"
#include "debug/console/CommandInput.h"
#include "debug/console/ConsoleFormat.h"
#include "debug/console/MessageList.h"

namespace ks::debug {

/// What is seen of the `DebugConsole`: a bar of buttons, the messages and an input line. It stays on the stage, and is
/// empty while hidden.
class ConsoleWindow : public Sprite {
public:
    struct Buttons {
        Callback<> close;
        Callback<> maximize;
        Callback<> copy;
    };

    explicit ConsoleWindow(Buttons actions) : actions(std::move(actions)) {}

    void show(const DebugConsole::Style& style, bool withInput);
    void hide();

    MessageList& messages() const { return *list; }
    CommandInput& input() const { return *line; }

protected:
    void setUp() override;

private:
    void addButtons(double right);
    Graphics& addButton(std::string name, double x, const Callback<>& action);
    void showInput(const DebugConsole::Style& style, double y);

    Buttons actions;
    std::shared_ptr<MessageList> list = make<MessageList>();
    std::shared_ptr<CommandInput> line = make<CommandInput>();
};

} // namespace ks::debug
