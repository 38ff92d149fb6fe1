/*
 * Keeps a value within a range and lets arrows, wheel, track and thumb move it. These all end in
 * `scrollTo`, which sends the change event only if the clamped value differs; `setValue` makes the
 * same move without the event. The track holds no value of its own but reads the bar's when it
 * draws or is dragged, so the bar invalidates it whenever the value is set.
 */
#include "platform/widgets/ScrollBar.h"

#include "platform/widgets/PushButton.h"

namespace ks::inline platform {

/// The part between the arrows, with the thumb.
class ScrollBar::Track : public Pressable {
public:
    // The bar owns its track, so a shared pointer back would keep both alive for good.
    explicit Track(ScrollBar& bar) : Pressable(&bar), owner(weak(&bar)) {}

    void draw() override {
        graphics().clear();
        skin::drawScrollTrack(graphics(), {0, -width() / 2, width(), height() + width()}, finish());
        if (const auto bar = owner.lock(); bar && bar->maximum() > bar->minimum())
            skin::drawThumb(graphics(), thumb(*bar),
                            grip          ? skin::Look::Down
                            : isHovered() ? skin::Look::Over
                                          : skin::Look::Rest,
                            finish());
    }

protected:
    void pressed(Point at) override {
        const auto bar = owner.lock();
        const Rectangle box = thumb(*bar);
        // A press on the thumb only notes where it was taken hold of; one above or below it moves
        // a page towards the pointer.
        if (at.y >= box.y && at.y <= box.bottom())
            grip = at.y - box.y;
        else
            bar->scrollTo(bar->value() + std::copysign(bar->pageSize, at.y - box.y));
    }

    void dragged(Point to) override {
        if (const auto bar = owner.lock(); bar && grip)
            bar->scrollTo(bar->range.at((to.y - *grip) / (height() - thumb(*bar).height)));
    }

    void released() override { grip.reset(); }

private:
    static constexpr double SHORTEST_THUMB = 16;

    Rectangle thumb(const ScrollBar& bar) const {
        // A range of 0 to 30 with a page of 10 shows 10 of 40, a quarter. On a track 76 high the
        // thumb is then 19 long with 57 left to travel, and a value of 15 puts its top at 28.5,
        // rounded to 29.
        const double inView =
            bar.thumbFraction.value_or(bar.pageSize / std::max(bar.maximum() - bar.minimum() + bar.pageSize, 1e-9));
        const double length = std::min(std::max(roundHalfUp(height() * inView), SHORTEST_THUMB), height());
        return {0, roundHalfUp((height() - length) * bar.fraction()), width(), length};
    }

    std::weak_ptr<ScrollBar> owner;
    /// How far below its top the thumb is being held.
    std::optional<double> grip;
};

ScrollBar::ScrollBar(DisplayObjectContainer* parent, double x, double y, Callback<> onChange)
    : Component(parent, x, y), firstListener(std::move(onChange)) {}

void ScrollBar::addChildren() {
    const auto arrow = [this](skin::Glyph glyph, double lines) {
        auto button =
            make<PushButton>(this, 0, 0, "", Callback<>{this, [this, lines] { scrollTo(current + lines * lineSize); }});
        button->setGlyph(glyph);
        button->setAutoRepeat(true);
        return button;
    };
    setSize(THICKNESS, 100);
    track = make<Track>(*this);
    upButton = arrow(skin::Glyph::Up, -1);
    downButton = arrow(skin::Glyph::Down, 1);
    addEventListener(MouseEvent::MOUSE_WHEEL, {this, &ScrollBar::onWheel});
    addEventListener(Event::CHANGE, std::exchange(firstListener, {}));
}

void ScrollBar::setValue(double value) {
    current = range.clamped(value);
    track->invalidate();
}

void ScrollBar::setRange(double minimum, double maximum) {
    range = {minimum, maximum};
    refresh();
}

void ScrollBar::setPageSize(double size) {
    pageSize = size;
    refresh();
}

void ScrollBar::setThumbFraction(double fraction) {
    thumbFraction = fraction;
    track->invalidate();
}

void ScrollBar::setAutoHide(bool autoHide) {
    hidesWhenIdle = autoHide;
    // Shown first, since `refresh` touches visibility only while hiding is on; a hidden bar would
    // otherwise stay hidden when it is turned off.
    setVisible(true);
    refresh();
}

void ScrollBar::refresh() {
    setValue(current);
    if (hidesWhenIdle)
        setVisible(range.maximum > range.minimum);
}

void ScrollBar::scrollTo(double value) {
    const double before = current;
    setValue(value);
    if (current != before)
        dispatchEvent(Event(Event::CHANGE));
}

void ScrollBar::onWheel(MouseEvent& event) {
    // With no room to scroll the event is left to go on, so that something further up can use it.
    if (range.maximum <= range.minimum)
        return;
    event.stopPropagation();
    scrollTo(current - event.delta * lineSize);
}

void ScrollBar::draw() {
    upButton->setSize(width(), width());
    downButton->setSize(width(), width());
    downButton->setY(height() - width());
    track->setY(width());
    // A bar of 12 by 100 leaves 76 for the track; one too short for both arrows gives it a height
    // of 0.
    track->setSize(width(), std::max(height() - 2 * width(), 0.0));
}

} // namespace ks::inline platform
