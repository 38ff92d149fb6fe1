#pragma once

#include "platform/widgets/Component.h"

namespace ks::inline platform {

/// Lines its children up, and takes its size from them. It lays out again when one comes, goes or changes size.
class Box : public Component {
public:
    /// Across the line: left or top, centred, right or bottom. `None` leaves the children where they are.
    enum class Alignment { None, Start, Center, End };

    using Component::Component;

    double spacing() const { return gap; }
    void setSpacing(double spacing);
    void setAlignment(Alignment alignment);

protected:
    enum class Direction { Down, Right, Left };

    void init() override;
    void lineUp(Direction direction);

private:
    void onChildAdded(Event& event);
    void onChildRemoved(Event& event);

    double gap = 5;
    Alignment across = Alignment::None;
};

/// A column.
class VBox : public Box {
public:
    using Box::Box;

    void draw() override { lineUp(Direction::Down); }
};

/// A row.
class HBox : public Box {
public:
    using Box::Box;

    /// The first child then ends at the box's position, and the others follow to its left.
    void setFillsLeftwards(bool leftwards);
    void draw() override { lineUp(direction); }

private:
    Direction direction = Direction::Right;
};

} // namespace ks::inline platform
