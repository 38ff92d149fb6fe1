/*
 * Stacks windows and keeps one of them unfolded. A window's `Event::SELECT` leads to `openWindow`,
 * which notes the index and invalidates; `draw` then folds, places and sizes the windows from that
 * index.
 */
#include "platform/widgets/Accordion.h"

#include "platform/core/Error.h"
#include "platform/widgets/Window.h"

namespace ks::inline platform {

void Accordion::init() {
    setSize(100, 120);
    Component::init();
}

std::shared_ptr<Window> Accordion::addWindow(std::string title) {
    const auto window = make<Window>(this, 0, 0, std::move(title));
    // Taken before the window is added, the count is its index. It stays right because windows are
    // only ever appended.
    window->addEventListener(Event::SELECT, {this, [this, index = numWindows()] {
                                                 if (index == open)
                                                     return;
                                                 openWindow(index);
                                                 dispatchEvent(Event(Event::CHANGE));
                                             }});
    windows.push_back(window);
    // Lays out at once, so the new window has its place and size when it is returned.
    Accordion::draw();
    return window;
}

const std::shared_ptr<Window>& Accordion::getWindowAt(int index) const {
    if (index < 0 || index >= numWindows())
        throw RangeError("The accordion has no window " + std::to_string(index) + ".");
    return windows[index];
}

// Sends no event; `Event::CHANGE` comes from the click listener alone.
void Accordion::openWindow(int index) {
    if (index >= 0 && index < numWindows()) {
        open = index;
        invalidate();
    }
}

double Accordion::contentHeight() const {
    // Stays at 0 when the bars alone are taller than the accordion.
    return std::max(height() - numWindows() * Window::TITLE_BAR_HEIGHT, 0.0);
}

void Accordion::draw() {
    double top = 0;
    for (int index = 0; index < numWindows(); ++index) {
        Window& window = *windows[index];
        window.setFolded(index != open);
        window.setY(top);
        window.setSize(width(), Window::TITLE_BAR_HEIGHT + (index == open ? contentHeight() : 0));
        // Read after the resize, so the next window begins where this one really ends.
        top += window.height();
    }
}

} // namespace ks::inline platform
