/*
 * Shows one listing as a clickable row which, if the listing has a time frame, opens a drop-down
 * of time frames while selected. Both a click on the row and a pick send SELECT, but the button
 * does not select itself: its owner answers with setSelected(), and the redraw that follows
 * changes the look and the height. The listing in shown and the index in the drop-down are changed
 * together.
 */
#include "shares/SharesSortButton.h"

#include "platform/library/MovieClip.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Style.h"
#include "ui/SimpleComboBox.h"

#include <algorithm>
#include <array>

namespace ks::shares {
namespace {

struct TimeFrame {
    const char* subCategory;
    const char* caption;
};
// The drop-down is filled in this order, so an index means the same in both.
constexpr std::array TIME_FRAMES{TimeFrame{"daily", "Today"}, TimeFrame{"weekly", "This Week"},
                                 TimeFrame{"alltime", "All Time"}};

constexpr Rgb SELECTED_TEXT = 0xFFFFFF;
constexpr double HIGHLIGHT_LEFT = -15;
constexpr double HIGHLIGHT_OVERHANG = 20;

// Gives the index in TIME_FRAMES: 1 for "weekly", none for "shares", which leaves that button
// without a drop-down.
std::optional<int> timeFrameOf(const Listing& listing) {
    const auto found = std::ranges::find(TIME_FRAMES, listing.subCategory, &TimeFrame::subCategory);
    return found != TIME_FRAMES.end() ? std::optional<int>(found - TIME_FRAMES.begin()) : std::nullopt;
}

} // namespace

SharesSortButton::SharesSortButton(DisplayObjectContainer* parent, std::string label, Listing listing)
    : Component(parent), caption(std::move(label)), shown(std::move(listing)) {}

void SharesSortButton::addChildren() {
    setButtonMode(true);
    highlight = addChild(make<MovieClip>("SharesSortingHighlight"));
    highlight->setFilters({GlowFilter{.color = 0, .blurX = 5, .blurY = 5, .strength = 1}});
    label = make<Label>(this, 0, 0, caption);
    label->setFontSize(13);
    addEventListener(MouseEvent::CLICK, {this, &SharesSortButton::onClick});

    if (const std::optional<int> timeFrame = timeFrameOf(shown)) {
        comboBox = make<ui::SimpleComboBox>(this);
        comboBox->setWidth(80);
        comboBox->numVisibleItems = TIME_FRAMES.size();
        comboBox->setColor(SELECTED_TEXT);
        for (const TimeFrame& each : TIME_FRAMES)
            comboBox->addItem({each.caption});
        comboBox->setSelectedIndex(*timeFrame);
        comboBox->addEventListener(Event::SELECT, {this, &SharesSortButton::onPick});
    }
}

bool SharesSortButton::standFor(const Listing& listing) {
    // Another category, or a button without time frames, needs an exact match.
    if (listing.category != shown.category || !comboBox)
        return listing == shown;
    // Within the category, a time frame that is not in the table leaves the present one in place,
    // and the button still answers true.
    if (const std::optional<int> timeFrame = timeFrameOf(listing)) {
        shown = listing;
        comboBox->setSelectedIndex(*timeFrame);
    }
    return true;
}

void SharesSortButton::setSelected(bool isSelected) {
    selected = isSelected;
    invalidate();
}

void SharesSortButton::onClick(MouseEvent& click) {
    // Clicks inside the drop-down bubble up to here as well. They only operate it, and onPick()
    // reports the result.
    if (!comboBox || !comboBox->contains(click.targetAs<DisplayObject>()))
        dispatchEvent(Event(Event::SELECT));
}

void SharesSortButton::onPick() {
    // Must precede the event, because the side panel reads listing() while handling it.
    shown.subCategory = TIME_FRAMES.at(comboBox->selectedIndex()).subCategory;
    dispatchEvent(Event(Event::SELECT));
}

void SharesSortButton::draw() {
    // A label 20 high makes a row of 20 when unselected and 28 when selected. With a drop-down 22
    // high, the selected row is 20 + 22 + 2 * 2 = 46.
    const double padding = !selected ? 0 : comboBox ? 2 : 4;
    label->setY(padding);
    label->setTextColor(selected ? SELECTED_TEXT : Style::current().labelText);
    double contentHeight = label->height();
    if (comboBox) {
        comboBox->setVisible(selected);
        comboBox->move(width() - comboBox->width(), padding + contentHeight);
        contentHeight += selected ? comboBox->height() : 0;
    }
    setHeight(contentHeight + 2 * padding);

    highlight->setVisible(selected);
    highlight->setWidth(width() + HIGHLIGHT_OVERHANG);
    highlight->setHeight(height());
    highlight->setPosition(HIGHLIGHT_LEFT, height() / 2);
    // Labels take no clicks, so the whole row is made to.
    graphics().clear();
    // A fill with alpha 0 is invisible but still catches the mouse. It is drawn after setHeight(),
    // so it covers the final row.
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, width(), height());
}

} // namespace ks::shares
