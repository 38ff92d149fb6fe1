/*
 * Builds a window from a clipped content holder, a title bar and a close button, and reports
 * clicks as events without acting on them. The constructor makes only the caption; `init` makes
 * the rest, so `content()` is null and `setHasCloseButton` and `setFolded` must not be called
 * before it. `draw` has two styles, a free window or a section of a stack, chosen by whether
 * `setFolded` was ever called.
 */
#include "platform/widgets/Window.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/PushButton.h"
#include "platform/widgets/Style.h"

namespace ks::inline platform {
namespace {

constexpr double CLOSE_BUTTON_MARGIN = 3;
constexpr double TITLE_INDENT = 5;
constexpr double ARROW_ROOM = 11;

} // namespace

Window::Window(DisplayObjectContainer* parent, double x, double y, std::string title)
    : Component(parent, x, y), caption(make<Label>(nullptr, 0, 0, std::move(title))) {}

void Window::init() {
    holder = make<Sprite>();
    holder->setMouseEnabled(false);
    holder->setY(TITLE_BAR_HEIGHT);
    addChild(holder);

    titleBar = make<Sprite>();
    titleBar->addChild(caption);
    titleBar->addEventListener(MouseEvent::CLICK, {this, [this] { dispatchEvent(Event(Event::SELECT)); }});
    caption->setTextColor(Style::current().buttonOver);
    caption->setBold(true);
    // Added after the holder and before the close button, so the button lies on top and gets its
    // own clicks.
    addChild(titleBar);

    closeButton = make<PushButton>(nullptr, 0, CLOSE_BUTTON_MARGIN, "",
                                   Callback<>{this, [this] { dispatchEvent(Event(Event::CLOSE)); }});
    closeButton->setName("close_btn");
    closeButton->setGlyph(skin::Glyph::Cross);
    // A square of 20 - 2 * 3 = 14, centred in the bar's height.
    closeButton->setSize(TITLE_BAR_HEIGHT - 2 * CLOSE_BUTTON_MARGIN, TITLE_BAR_HEIGHT - 2 * CLOSE_BUTTON_MARGIN);
    closeButton->setVisible(false);
    addChild(closeButton);

    setSize(100, 100);
    // Runs last, when all the children exist.
    Component::init();
}

const std::string& Window::title() const {
    return caption->text();
}

void Window::setTitle(std::string_view title) {
    caption->setText(title);
    invalidate();
}

void Window::setHasCloseButton(bool hasButton) {
    closeButton->setVisible(hasButton);
}

// Even `setFolded(false)` makes it a section, and nothing turns it back. Folding hides the content
// but leaves the height alone, so closing the gap is up to the caller.
void Window::setFolded(bool folded) {
    isSection = true;
    isFolded = folded;
    titleBar->setButtonMode(true);
    holder->setVisible(!folded);
    invalidate();
}

void Window::draw() {
    const Rectangle box{0, 0, width(), height()}, bar{0, 0, width(), TITLE_BAR_HEIGHT};
    graphics().clear();
    titleBar->graphics().clear();
    if (isSection) {
        skin::drawPanel(graphics(), box, Style::current().panel, {.outline = true});
        skin::drawSectionBar(titleBar->graphics(), bar, isFolded);
    } else {
        skin::drawWindowFrame(graphics(), box, TITLE_BAR_HEIGHT);
        // The frame already painted the bar on the window itself; the title bar needs only an
        // invisible area to catch clicks.
        skin::drawHitArea(titleBar->graphics(), bar);
    }
    // At 16 in a section, clear of the arrow, which is centred at x 10.
    caption->setX(TITLE_INDENT + (isSection ? ARROW_ROOM : 0));
    caption->setY((TITLE_BAR_HEIGHT - caption->height()) / 2);
    closeButton->setX(width() - closeButton->width() - CLOSE_BUTTON_MARGIN);
    // A window lower than its bar gets an empty content area instead of a negative height.
    holder->setScrollRect(Rectangle{0, 0, width(), std::max(height() - TITLE_BAR_HEIGHT, 0.0)});
}

} // namespace ks::inline platform
