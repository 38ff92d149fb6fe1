#pragma once

#include "platform/library/MovieClip.h"

namespace ks::ui {

/// A dialog's close button. It rests on its second frame, so it answers the pointer with a tint instead of frames.
class CloseBtn : public MovieClip {
public:
    CloseBtn() : MovieClip("CloseBtn") {}

protected:
    void setUp() override;
};

} // namespace ks::ui
