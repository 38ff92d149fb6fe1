#pragma once

#include "platform/widgets/Pressable.h"
#include "platform/widgets/Range.h"

namespace ks::inline platform {

class PushButton;

/// A vertical scroll bar; 12 by 100 and from 0 to 0 at first. It sends `Event::CHANGE` when the user moves it, by
/// its arrows, its thumb, its track or the wheel.
class ScrollBar : public Component {
public:
    static constexpr double THICKNESS = 12;

    explicit ScrollBar(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0, Callback<> onChange = {});

    double value() const { return current; }
    /// Kept within the range.
    void setValue(double value);
    double minimum() const { return range.minimum; }
    double maximum() const { return range.maximum; }
    void setRange(double minimum, double maximum);
    /// From 0 at the top to 1 at the bottom.
    double fraction() const { return range.fractionOf(current); }

    /// How far an arrow or a wheel step moves it; 1 at first.
    void setLineSize(double size) { lineSize = size; }
    /// How far a click on the track moves it. It also sizes the thumb, as the part of the content in view, unless
    /// the thumb is given a size of its own.
    void setPageSize(double size);
    /// The part of the track that the thumb covers, from 0 to 1, whatever the page size.
    void setThumbFraction(double fraction);
    /// Hides the bar while there is nothing to scroll.
    void setAutoHide(bool autoHide);

    /// Moves it as the user would, with the event.
    void scrollTo(double value);
    /// For those who want the wheel to work over their content too. Uses the event up if there is room to scroll.
    void onWheel(MouseEvent& event);

    void draw() override;

protected:
    void addChildren() override;

private:
    class Track;

    void refresh();

    std::shared_ptr<PushButton> upButton;
    std::shared_ptr<PushButton> downButton;
    std::shared_ptr<Track> track;
    Callback<> firstListener;
    Range range;
    double current = 0;
    double lineSize = 1;
    double pageSize = 10;
    std::optional<double> thumbFraction;
    bool hidesWhenIdle = false;
};

} // namespace ks::inline platform
