/*
 * Builds the console's picture anew each time it is shown: `show` empties the window, paints the
 * panel along the bottom of the stage, then adds the list, the buttons and, if asked, the input
 * line. Hiding drops the children and the drawing, but the members `list` and `line` still own
 * their objects, so the messages outlast it. The buttons are made afresh each time from the
 * callbacks in `actions`.
 */
#include "debug/console/ConsoleWindow.h"

#include "platform/display/Graphics.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"

namespace ks::debug {
namespace {

constexpr double MARGIN = 2;
constexpr double BAR_HEIGHT = 12;
constexpr double BUTTON_SIDE = BAR_HEIGHT;
constexpr Rectangle BUTTON_BOX{0, 0, BUTTON_SIDE, BUTTON_SIDE};
constexpr Rgb WHITE = 0xFFFFFF;

void fill(Graphics& surface, const Rectangle& box, Rgb colour, double alpha) {
    surface.beginFill(colour, alpha);
    surface.drawRect(box);
    surface.endFill();
}

} // namespace

void ConsoleWindow::setUp() {
    Sprite::setUp();
    setName("debugConsole");
    addEventListener(MouseEvent::CLICK, {line, &CommandInput::takeFocus});
}

void ConsoleWindow::show(const DebugConsole::Style& style, bool withInput) {
    hide();
    setY(Stage::HEIGHT - style.height);
    fill(graphics(), {0, 0, style.width, style.height}, style.backgroundColor, style.backgroundAlpha);

    // With an input line, the 4 margins make it end 2 above the panel's bottom: the area ends at
    // height - HEIGHT - 9, and the line starts 7 lower.
    const double reserved = withInput ? CommandInput::HEIGHT + 4 * MARGIN : MARGIN;
    const Rectangle area{MARGIN, BAR_HEIGHT + 2 * MARGIN, style.width - 2 * MARGIN - ScrollThumb::THICKNESS,
                         style.height - BAR_HEIGHT - reserved - ScrollThumb::THICKNESS};
    // The list must be on the stage before `fit`, because it lays nothing out while it is off it.
    addChild(list)->setPosition(area.topLeft());
    list->fit({area.width, area.height}, style.wordWrap);
    addButtons(style.width - MARGIN);
    if (withInput)
        showInput(style, area.bottom() + MARGIN + ScrollThumb::THICKNESS);
}

void ConsoleWindow::hide() {
    graphics().clear();
    removeChildren();
}

void ConsoleWindow::addButtons(double right) {
    constexpr double PITCH = BUTTON_SIDE + MARGIN;
    // With a panel 400 wide, `right` is 398, so the buttons stand at 386, 372 and 358, from close
    // to copy.
    const double x = right - BUTTON_SIDE;

    Graphics& cross = addButton("close_btn", x, actions.close);
    cross.drawRect(BUTTON_BOX);
    cross.lineStyle(2, WHITE);
    const Rectangle inner = BUTTON_BOX.inflated(-3, -3);
    cross.moveTo(inner.topLeft());
    cross.lineTo(inner.bottomRight());
    cross.moveTo(inner.right(), inner.top());
    cross.lineTo(inner.left(), inner.bottom());

    Graphics& frame = addButton("maximize_btn", x - PITCH, actions.maximize);
    frame.drawRect(BUTTON_BOX);
    frame.drawRect(0, 0, BUTTON_SIDE, 3);

    Graphics& sheets = addButton("copy_btn", x - 2 * PITCH, actions.copy);
    sheets.drawRect(0, 0, 6, 7);
    sheets.drawRect(4, 5, 6, 7);
}

Graphics& ConsoleWindow::addButton(std::string name, double x, const Callback<>& action) {
    const auto button = addChild(make<Sprite>());
    button->setName(std::move(name));
    button->setPosition(x, MARGIN);
    button->setButtonMode(true);
    button->addEventListener(MouseEvent::CLICK, action);
    // The fill is fully transparent: it gives the button a solid area, while only the outlines are
    // seen.
    fill(button->graphics(), BUTTON_BOX, WHITE, 0);
    button->graphics().lineStyle(1, WHITE);
    return button->graphics();
}

void ConsoleWindow::showInput(const DebugConsole::Style& style, double y) {
    addChild(line)->setPosition(MARGIN, y);
    line->setSize(style.width - 2 * MARGIN, CommandInput::HEIGHT);
    line->setFormat(consoleFormat(style.fontSize, style.defaultTextColor));
    line->setBackground(style.backgroundColor);
    line->setText("");
    line->takeFocus();
}

} // namespace ks::debug
