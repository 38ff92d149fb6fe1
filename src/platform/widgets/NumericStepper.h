#pragma once

#include "platform/widgets/Component.h"
#include "platform/widgets/Range.h"

namespace ks::inline platform {

class InputText;
class PushButton;

/// A number between a field to type it into and two arrows that step it; 80 by 20, unbounded and in steps of 1 at
/// first. It sends `Event::CHANGE` for each step, and for each edit that makes a number within the range; one
/// outside the range is pulled in when typing ends.
class NumericStepper : public Component {
public:
    explicit NumericStepper(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0,
                            Callback<> onChange = {});

    double value() const { return current; }
    /// Kept within the range. NaN gives 0.
    void setValue(double value);
    void setRange(double minimum, double maximum);
    void setStep(double size) { step = size; }
    /// Whether the number can be typed; it can at first.
    void setEditable(bool editable);

    void draw() override;

protected:
    void addChildren() override;

private:
    void changeTo(double value);
    void onEdit();
    void endTyping();

    std::shared_ptr<InputText> input;
    std::shared_ptr<PushButton> upButton;
    std::shared_ptr<PushButton> downButton;
    Callback<> firstListener;
    Range range{-INFINITE, INFINITE};
    double step = 1;
    double current = 0;
    bool typing = false;
};

} // namespace ks::inline platform
