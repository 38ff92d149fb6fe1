#pragma once

#include "debug/console/ScrollThumb.h"
#include "platform/text/TextFormat.h"

#include <deque>
#include <memory>
#include <string>

namespace ks::inline platform {
class MouseEvent;
class TextField;
} // namespace ks::inline platform

namespace ks::debug {

/// The console's scrolling list of messages. It follows new output, and measures no text while it is off the stage.
class MessageList : public Sprite {
public:
    /// Drops the oldest message when there are more than `limit`.
    void add(const std::string& text, const TextFormat& format, std::size_t limit);
    void clear();
    void recolour(Rgb colour);
    std::string text() const;

    /// Lays the messages out in a view of this size, and scrolls to the bottom.
    void fit(Point size, bool wordWrap);

protected:
    void setUp() override;

private:
    void restack();
    void scrollTo(Point offset);
    void onWheel(const MouseEvent& event);

    std::deque<std::shared_ptr<TextField>> fields;
    std::shared_ptr<Sprite> content = make<Sprite>();
    std::shared_ptr<ScrollThumb> horizontalThumb;
    std::shared_ptr<ScrollThumb> verticalThumb;
    Point viewSize;
    Point contentSize;
    Point scrolled;
    bool wraps = true;
};

} // namespace ks::debug
