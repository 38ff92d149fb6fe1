/*
 * Joins a title, a log, an input line and a hint to a command interpreter. While the window is
 * open, key-ups on the stage are passed to the input; an entered line goes to the interpreter,
 * whose output returns through a callback and is appended to the log. setUp must create the
 * interpreter first, as the built-in commands and the input's callbacks use it. Opening and
 * closing switch the visibility and also add or remove the input line.
 */
#include "debug/classic/ClassicConsole.h"

#include "debug/console/ConsoleFormat.h"
#include "platform/display/Graphics.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"

namespace ks::debug {
namespace {

constexpr double MARGIN = 5;
constexpr double TITLE_SIZE = 50;
constexpr double TITLE_HEIGHT = 100;

void place(TextField& field, const Rectangle& box, const TextFormat& format) {
    field.setPosition(box.topLeft());
    field.setSize(box.width, box.height);
    field.setFormat(format);
}

} // namespace

ClassicConsole::ClassicConsole(Stage& stage) : home(stage), look{.width = Stage::WIDTH, .height = Stage::HEIGHT} {}

void ClassicConsole::setUp() {
    Sprite::setUp();
    interpreter.emplace(ClassicInterpreter::Terminal{
        .output = {this, [this](const std::string& line) { output(line); }}, .close = {this, &ClassicConsole::close}});
    addBuiltInCommands();

    addChild(title)->setText("Debug Console");
    addChild(log)->setWordWrap(true);
    addChild(hint)->setAlpha(0.5);
    hint->setName("hint_txt");
    input->complete = [this](const std::string& text) { return interpreter->completion(text); };
    input->onEnter = {this, [this](const std::string& line) {
                          // Empty lines stay out of the history; run ignores them by itself.
                          if (!line.empty())
                              input->remember(line);
                          interpreter->run(line);
                      }};
    // Each edit replaces the hint with the completion of the text so far, or blanks it when there
    // is none.
    input->addEventListener(Event::CHANGE,
                            {this, [this] { hint->setText(input->complete(input->text()).value_or("")); }});
    addEventListener(MouseEvent::CLICK, {input, &CommandInput::takeFocus});

    setVisible(false);
    layOut();
    home.addChild(shared(this));
    home.addEventListener(Event::ADDED, {this, &ClassicConsole::bringToFront});
    home.addEventListener(KeyboardEvent::KEY_UP, {this, &ClassicConsole::onKeyUp});
}

void ClassicConsole::addBuiltInCommands() {
    const auto add = [&](const std::string& name, std::function<void()> run, const char* description) {
        // addCommand would refuse help, clear and copy as reserved, so these go in directly. The
        // empty list, unlike none, keeps "unknown" out of their help lines.
        interpreter->defineCommand(name, CommandFunction::action(std::move(run)), false, description,
                                   std::vector<CommandParameter>());
    };
    // Width over font size is the width in ems: 960 at size 12 gives 80. It is read when the
    // command runs, so it follows setStyle.
    add(
        "help", [this] { interpreter->listCommands(look.width / look.fontSize); }, "Outputs every command");
    add(
        "exit", [this] { close(); }, "Closes the console window");
    add(
        "clear", [this] { clear(); }, "Clears the console screen");
    add(
        "copy", [this] { copyOutputToClipboard(); }, "Copies all the output to your clipboard");
}

void ClassicConsole::open() {
    setVisible(true);
    // Added last, the input lies above the hint, which occupies the same box.
    addChild(input)->setText("");
    hint->setText("");
    input->takeFocus();
}

void ClassicConsole::close() {
    setVisible(false);
    home.setFocus(nullptr);
    // A closed console must not be given the focus back after the command that closed it.
    input->removeFromParent();
}

void ClassicConsole::copyOutputToClipboard() const {
    Host::current().setClipboard(getOutput());
}

void ClassicConsole::setStyle(const Style& style) {
    look = style;
    layOut();
}

void ClassicConsole::append(const std::string& line) {
    // The text goes in first, because the furthest scroll position depends on it.
    log->appendText(line + "\n");
    log->setScrollV(log->maxScrollV());
}

void ClassicConsole::layOut() {
    const Rectangle logBox{MARGIN, MARGIN, look.width - 2 * MARGIN, look.height - CommandInput::HEIGHT - 2 * MARGIN};
    const Rectangle inputBox{MARGIN, logBox.bottom(), logBox.width, CommandInput::HEIGHT};
    TextFormat heading = consoleFormat(TITLE_SIZE, look.backgroundColor);
    heading.bold = true;
    const TextFormat plain = consoleFormat(look.fontSize, look.textColor);
    place(*title, {MARGIN, MARGIN, look.width, TITLE_HEIGHT}, heading);
    place(*log, logBox, plain);
    place(*hint, inputBox, plain);
    place(*input, inputBox, plain);

    graphics().clear();
    // The input's box is filled twice, once with the window and once alone, so it looks denser:
    // two layers of alpha 0.7 cover 0.91.
    for (const Rectangle& box : {Rectangle{0, 0, look.width, look.height}, inputBox}) {
        graphics().beginFill(look.backgroundColor, look.backgroundAlpha);
        graphics().drawRect(box);
        graphics().endFill();
    }
    graphics().lineStyle(1, 0xFFFFFF);
    graphics().drawRect(logBox);
    graphics().drawRect(inputBox);
}

void ClassicConsole::onKeyUp(const KeyboardEvent& event) {
    // The open key is used up here and does not reach the input's handleKey.
    if (event.keyCode == openKeyCode)
        isOpen() ? close() : open();
    else if (isOpen())
        input->handleKey(event.keyCode);
}

} // namespace ks::debug
