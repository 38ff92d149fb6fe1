/*
 * Lays out a caption, a slider and a readout in one row. The value and the range are kept in the
 * slider; its callback reaches onSlide, which asks for a new draw and sends the widget's own
 * Event::CHANGE. The setters pass their values down and ask for a draw as well.
 */
#include "platform/widgets/LabelledSlider.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

namespace ks::inline platform {
namespace {

constexpr double GAP = 4;

} // namespace

LabelledSlider::LabelledSlider(DisplayObjectContainer* parent, double x, double y, std::string label,
                               Callback<> onChange)
    : Component(parent, x, y), caption(make<Label>(nullptr, 0, 0, std::move(label))),
      firstListener(std::move(onChange)) {}

void LabelledSlider::addChildren() {
    setSize(200, 18);
    addChild(caption);
    track = make<Slider>(this, 0, 0, Callback<>{this, &LabelledSlider::onSlide});
    readout = make<Label>(this);
    addEventListener(Event::CHANGE, std::exchange(firstListener, {}));
}

double LabelledSlider::value() const {
    return track->value();
}

void LabelledSlider::setValue(double value) {
    track->setValue(value);
    invalidate();
}

void LabelledSlider::setRange(double minimum, double maximum) {
    track->setRange(minimum, maximum);
    invalidate();
}

void LabelledSlider::setTick(double tick) {
    track->setTick(tick);
    invalidate();
}

void LabelledSlider::setLabelPrecision(int decimals) {
    precision = decimals;
    invalidate();
}

void LabelledSlider::draw() {
    // Room for the longest readout keeps the track still while it is dragged.
    double readoutRoom = 0;
    // Both ends are measured, since either can be the longer: from -100 to 5 it is the minimum.
    for (const double end : {track->minimum(), track->maximum()}) {
        readout->setText(fixedText(end, precision));
        readoutRoom = std::max(readoutRoom, std::ceil(readout->width()));
    }
    // Has to follow the loop, which leaves the maximum in the readout.
    readout->setText(fixedText(value(), precision));

    const double left = caption->text().empty() ? 0 : std::ceil(caption->width()) + GAP;
    caption->setY((height() - caption->height()) / 2);
    track->move(left, (height() - track->height()) / 2);
    // With a width of 200, left at 46 and 21 for the readout, the track gets 129 and ends at 175,
    // 4 short of the readout at 179.
    track->setWidth(width() - left - GAP - readoutRoom);
    readout->setX(width() - readoutRoom);
    readout->setY(caption->y());
}

void LabelledSlider::onSlide() {
    invalidate();
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace ks::inline platform
