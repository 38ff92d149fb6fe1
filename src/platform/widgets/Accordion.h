#pragma once

#include "platform/widgets/Component.h"

namespace ks::inline platform {

class Window;

/// A stack of titled windows of which one is open and takes all the room that the others' bars leave. It starts
/// empty; a click on a bar opens that window and sends `Event::CHANGE`.
class Accordion : public Component {
public:
    using Component::Component;

    /// The first one added is open.
    std::shared_ptr<Window> addWindow(std::string title);
    int numWindows() const { return static_cast<int>(windows.size()); }
    /// Throws `RangeError` when there is none.
    const std::shared_ptr<Window>& getWindowAt(int index) const;

    int openIndex() const { return open; }
    /// An index that has no window changes nothing.
    void openWindow(int index);
    /// The height of the open window's content area.
    double contentHeight() const;

    void draw() override;

protected:
    void init() override;

private:
    std::vector<std::shared_ptr<Window>> windows;
    int open = 0;
};

} // namespace ks::inline platform
