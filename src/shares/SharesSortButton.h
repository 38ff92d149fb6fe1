#pragma once

#include "platform/widgets/Component.h"
#include "shares/Listing.h"

#include <memory>

namespace ks::inline platform {
class Label;
class MovieClip;
} // namespace ks::inline platform

namespace ks::ui {
class SimpleComboBox;
}

namespace ks::shares {

/// One choice of the hub's side panel, which owns it. A button for a listing with a time frame offers the other
/// time frames in a drop-down while it is selected. It sends `Event::SELECT` for a click or a pick.
class SharesSortButton : public Component {
public:
    SharesSortButton(DisplayObjectContainer* parent, std::string label, Listing listing);

    const Listing& listing() const { return shown; }
    /// Switches to this listing if it is one that the button offers, and says whether it is.
    bool standFor(const Listing& listing);

    void setSelected(bool isSelected);
    void draw() override;

protected:
    void addChildren() override;

private:
    void onClick(MouseEvent& click);
    void onPick();

    std::string caption;
    Listing shown;
    bool selected = false;
    std::shared_ptr<Label> label;
    std::shared_ptr<MovieClip> highlight;
    /// Null without a time frame.
    std::shared_ptr<ui::SimpleComboBox> comboBox;
};

} // namespace ks::shares
