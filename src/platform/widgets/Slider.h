#pragma once

#include "platform/widgets/Pressable.h"
#include "platform/widgets/Range.h"

namespace ks::inline platform {

/// A horizontal slider; 100 by 14 and from 0 to 100 at first. It sends `Event::CHANGE` for each value that a press
/// or a drag moves it to.
class Slider : public Pressable {
public:
    explicit Slider(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0, Callback<> onChange = {});

    double value() const { return current; }
    /// Kept within the range, and on a tick.
    void setValue(double value);
    double minimum() const { return range.minimum; }
    double maximum() const { return range.maximum; }
    void setRange(double minimum, double maximum);
    /// The step between values; 0 for none.
    void setTick(double tick);

    void draw() override;

protected:
    void init() override;
    void pressed(Point at) override;
    void dragged(Point to) override;

private:
    /// Where the middle of the handle is at a fraction of the range.
    double xAt(double fraction) const;

    Callback<> firstListener;
    Range range{0, 100};
    double step = 0.01;
    double current = 0;
    double grip = 0;
};

} // namespace ks::inline platform
