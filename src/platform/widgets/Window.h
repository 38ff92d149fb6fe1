#pragma once

#include "platform/widgets/Component.h"

namespace ks::inline platform {

class Label;
class PushButton;

/// A title bar over a clipped content area; 100 by 100 at first, the bar included. Put things into `content()`.
/// The close button sends `Event::CLOSE`, and a click on the bar `Event::SELECT`; neither does anything more.
class Window : public Component {
public:
    static constexpr double TITLE_BAR_HEIGHT = 20;

    explicit Window(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0, std::string title = {});

    const std::string& title() const;
    void setTitle(std::string_view title);
    void setHasCloseButton(bool hasButton);

    /// Makes it a section of a stack: square, without a shadow, and with an arrow that says whether it is open.
    void setFolded(bool folded);

    DisplayObjectContainer* content() override { return holder.get(); }
    void draw() override;

protected:
    void init() override;

private:
    std::shared_ptr<Label> caption;
    std::shared_ptr<Sprite> titleBar;
    std::shared_ptr<Sprite> holder;
    std::shared_ptr<PushButton> closeButton;
    bool isSection = false;
    bool isFolded = false;
};

} // namespace ks::inline platform
