#pragma once

#include "platform/library/MovieClip.h"

namespace ks::classic::game2 {

class GameContext;

/// The pointer clip of the builder and the viewer, which shows what a press would do. Its screen owns it.
class EditorCursor : public MovieClip {
public:
    /// Each is the number of its frame.
    enum Kind { NORMAL = 1, SUB_HELP, SUB_PLACE, SUB_MOVE, SUB_SELECT, MOVE, ROTATE, SCALE };

    explicit EditorCursor(const GameContext& context);

    void setTo(Kind kind, double degrees = 0);
    /// Goes to the pointer, above all of its siblings.
    void followPointer();
    /// Also hides the system's pointer, or gives it back, where the clip stands in for that.
    void setShown(bool shown);

protected:
    void setUp() override;
    void tearDown() override;

private:
    bool replacesSystemPointer;
};

} // namespace ks::classic::game2
