#pragma once

#include "platform/widgets/Component.h"

#include <limits>

namespace ks::inline platform {
class Label;
class MovieClip;
} // namespace ks::inline platform

namespace ks::ui {

/// A small badge that shows a count, and grows wider with it.
class NumberBubble : public Component {
public:
    /// Shown as the infinity sign.
    static constexpr int INFINITE_COUNT = std::numeric_limits<int>::max();

    explicit NumberBubble(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0, int value = 0)
        : Component(parent, x, y), _value(value) {}

    int value() const { return _value; }
    void setValue(int value);
    void draw() override;

protected:
    void addChildren() override;

private:
    int _value;
    std::shared_ptr<MovieClip> _bubble;
    std::shared_ptr<Label> _label;
};

} // namespace ks::ui
