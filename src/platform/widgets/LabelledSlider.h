#pragma once

#include "platform/widgets/Component.h"

namespace ks::inline platform {

class Label;
class Slider;

/// A slider between a caption, which may be empty, and a readout of its value; 200 wide at first. It passes the
/// slider's `Event::CHANGE` on.
class LabelledSlider : public Component {
public:
    explicit LabelledSlider(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0,
                            std::string label = {}, Callback<> onChange = {});

    double value() const;
    void setValue(double value);
    void setRange(double minimum, double maximum);
    void setTick(double tick);
    /// Decimals in the readout; none at first.
    void setLabelPrecision(int decimals);
    Slider& slider() const { return *track; }

    void draw() override;

protected:
    void addChildren() override;

private:
    void onSlide();

    std::shared_ptr<Label> caption;
    std::shared_ptr<Slider> track;
    std::shared_ptr<Label> readout;
    Callback<> firstListener;
    int precision = 0;
};

} // namespace ks::inline platform
