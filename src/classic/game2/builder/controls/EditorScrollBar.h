#pragma once

#include "platform/library/MovieClip.h"
#include "platform/widgets/ScrollBar.h"

namespace ks::classic::game2 {

/// Scrolls a list in the window to its left. It fills the placeholder "scrollBar_mc" of a layout, which owns it.
class EditorScrollBar : public ScrollBar {
public:
    /// The list is a sibling of the placeholder, and rests where it is now. The wheel works all over `wheelArea`.
    static std::shared_ptr<EditorScrollBar> install(const std::shared_ptr<MovieClip>& list, EventDispatcher& wheelArea,
                                                    double position = 0);

    explicit EditorScrollBar(const std::shared_ptr<MovieClip>& list) : list(list), restY(list->y()) {}

    /// To be called when the list's length has changed.
    void measure();

private:
    void placeList();

    std::weak_ptr<MovieClip> list;
    double restY;
};

} // namespace ks::classic::game2
