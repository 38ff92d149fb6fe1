/*
 * Runs the console window: it lists log lines, keeps their history and passes typed commands to an
 * interpreter. `setUp` builds the window and the interpreter and ties each to the other, so that
 * entered lines run as commands and their output comes back through `output`. Key releases and
 * stage resizes then drive `open`, `close` and `setMaximized`. Changes of size go through
 * `setStyle`, which redraws an open window by opening it again. Without a stage neither object is
 * built, so the public methods that use them test `stage` first.
 */
#include "debug/DebugConsole.h"

#include "debug/console/CommandInterpreter.h"
#include "debug/console/ConsoleWindow.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Key.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace ks::debug {
namespace {

// The height when not maximized, and the floor that `setStyle` puts under any height it is given.
constexpr double MINIMUM_HEIGHT = 0.4 * Stage::HEIGHT;

} // namespace

// Developer mode stays off without a stage, whatever was asked for.
DebugConsole::DebugConsole(Stage* stage, bool developerMode)
    : keyCode(Key::GRAVE), stage(stage), developer(stage && developerMode) {}

void DebugConsole::setUp() {
    if (!stage)
        return;
    // The window comes before the interpreter, whose terminal needs the window's input line.
    window = make<ConsoleWindow>(ConsoleWindow::Buttons{.close = {this, &DebugConsole::close},
                                                        .maximize = {this, [this] { setMaximized(!isMaximized); }},
                                                        .copy = {this, &DebugConsole::copyToClipboard}});
    interpreter = make<CommandInterpreter>(
        CommandInterpreter::Terminal{.output = {this, &DebugConsole::output},
                                     .lineEntered = {&window->input(), &CommandInput::remember},
                                     .close = {this, &DebugConsole::close}});
    interpreter->developerMode = developer;
    window->input().onEnter = {interpreter, &CommandInterpreter::run};
    window->input().complete = std::bind_front(&CommandInterpreter::completion, interpreter);
    addWindowCommands();

    stage->addChild(window);
    // Whatever joins the stage later would otherwise cover the window.
    stage->addEventListener(Event::ADDED, {window, &ConsoleWindow::bringToFront});
    stage->addEventListener(KeyboardEvent::KEY_UP, {this, &DebugConsole::onKeyUp});
    stage->addEventListener(Event::RESIZE, {this, &DebugConsole::onResize});
    // Gives the window its first width and height, which the default style leaves at 0. It needs
    // the window to exist already.
    onResize();
}

void DebugConsole::addWindowCommands() {
    const auto add = [&](const std::string& name, void (DebugConsole::*method)(), const char* description) {
        interpreter->defineCommand(name, CommandFunction::action(std::bind_front(method, this)),
                                   {.description = description});
    };
    add("exit", &DebugConsole::close, "Closes the console window.");
    add("copy", &DebugConsole::copyToClipboard, "Copies all output to clipboard.");
    add("min", &DebugConsole::minimize, "Minimizes the console window.");
    add("max", &DebugConsole::maximize, "Maximizes the console window.");

    const auto clearAsAsked = [this](const Value::List& given) { clear(!given.empty() && given[0].toBool()); };
    interpreter->defineCommand(
        "clear", CommandFunction::action(clearAsAsked, 0, 1),
        {.description = "Clears the console screen.",
         .params = {{"Boolean", "Pass true to clear all history, not just what's in the console.", true}}});
}

// Does not test whether the console is open, because `setStyle` calls it to redraw. `onOpen`
// therefore runs again on each such redraw, including a resize or a change between maximized and
// minimized.
void DebugConsole::open() {
    if (!stage)
        return;
    window->show(look, developer);
    opened = true;
    onOpen();
}

void DebugConsole::close() {
    if (!stage)
        return;
    window->hide();
    // Takes the keyboard focus off the input line, which is now hidden.
    stage->setFocus(nullptr);
    opened = false;
    onClose();
}

void DebugConsole::output(const std::string& text, std::optional<std::uint32_t> colour) {
    if (!stage)
        return;
    // The history takes every line, while `maxMessages` is passed only to the window's list, so
    // the two can differ in length.
    history += text + "\n";
    window->messages().add(text, consoleFormat(look.fontSize, colour.value_or(look.defaultTextColor)), maxMessages);
}

void DebugConsole::clear(bool all) {
    if (stage)
        window->messages().clear();
    if (all)
        history.clear();
}

void DebugConsole::copyToClipboard() {
    if (!stage)
        return;
    // Copied before the confirmation is output, so the clipboard does not contain that line,
    // though the next copy will.
    Host::current().setClipboard(history);
    output("Output copied to clipboard.");
}

std::string DebugConsole::getOutput() const {
    return stage ? window->messages().text() : "";
}

void DebugConsole::addCommand(const std::string& name, CommandFunction function, const CommandOptions& options) {
    if (stage)
        interpreter->addCommand(name, std::move(function), options);
}

bool DebugConsole::hasCommand(std::string_view name) const {
    return stage && interpreter->hasCommand(name);
}

void DebugConsole::removeCommand(std::string_view name) {
    if (stage)
        interpreter->removeCommand(name);
}

void DebugConsole::removeAllCommands() {
    if (stage)
        interpreter->removeAllCommands();
}

void DebugConsole::runScript(std::string_view script) {
    if (stage)
        interpreter->runScript(script);
}

void DebugConsole::loadScript(const std::string& url) {
    if (stage)
        interpreter->loadScript(url);
}

void DebugConsole::setStyle(Style style) {
    if (!stage)
        return;
    // Compared while `look` still holds the old style; after the assignment below the colours
    // would always be equal and nothing would be recoloured.
    if (style.defaultTextColor != look.defaultTextColor)
        window->messages().recolour(style.defaultTextColor);
    look = style;
    look.height = std::max(look.height, MINIMUM_HEIGHT);
    if (opened)
        open();
}

void DebugConsole::setDeveloperMode(bool on) {
    // Commands and keys follow the change at once, but the window is told only when `open` next
    // shows it.
    if (stage)
        developer = interpreter->developerMode = on;
}

// Changes only the height and keeps the rest of the style. Going through `setStyle` redraws the
// window if it is open.
void DebugConsole::setMaximized(bool on) {
    isMaximized = on && stage;
    Style resized = look;
    resized.height = on ? Stage::HEIGHT : MINIMUM_HEIGHT;
    setStyle(resized);
}

// Closing is tested first, so that one release of the key cannot close and reopen the window. In
// developer mode the key alone opens it; otherwise Ctrl and Shift must be held, though closing
// never needs them. Other keys reach the input line only while the window is open in developer
// mode.
void DebugConsole::onKeyUp(const KeyboardEvent& event) {
    if (event.keyCode == keyCode && opened)
        close();
    else if (event.keyCode == keyCode && (developer || (event.ctrlKey && event.shiftKey)))
        open();
    else if (opened && developer)
        window->input().handleKey(event.keyCode);
}

void DebugConsole::onResize() {
    // Needs no test of `stage`, as it is called only from `setUp` after its test and by the
    // stage's own listener. The width is set first because `setMaximized` copies `look` and
    // applies it.
    look.width = stage->stageWidth();
    setMaximized(isMaximized);
}

} // namespace ks::debug
