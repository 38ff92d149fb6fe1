#pragma once

#include "platform/core/Time.h"
#include "platform/tween/Ease.h"

#include <memory>

namespace ks::inline platform {
class DisplayObjectContainer;
class Tweener;
} // namespace ks::inline platform

namespace ks::classic::game2 {

/// Moves a part of a HUD between its shown and its hidden height. The HUD owns it.
class SlidingPanel {
public:
    enum class Manner {
        /// Drops from above and bounces.
        Sign,
        /// Pops up from below, and takes the mouse only while it is up.
        Drawer,
    };

    /// It starts hidden.
    SlidingPanel(Tweener& tweener, std::shared_ptr<DisplayObjectContainer> clip, Manner manner, double shownY,
                 double hiddenY);

    /// Does nothing if it is there already, or on its way.
    void setShown(bool shown, bool immediate = false);
    bool isShown() const { return open; }
    /// Whether it is shown and has something drawn at a point of the stage.
    bool covers(double stageX, double stageY) const;

private:
    Tweener& tweener;
    std::shared_ptr<DisplayObjectContainer> clip;
    Manner manner;
    double shownY, hiddenY;
    bool open = true;
};

} // namespace ks::classic::game2
