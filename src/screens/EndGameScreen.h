#pragma once

#include "platform/library/MovieClip.h"

namespace ks::screens {

/// Follows the campaign's outro, and sends `GameEvent::CONTINUE`. The shell owns it.
class EndGameScreen : public MovieClip {
public:
    EndGameScreen() : MovieClip("EndGameAnim") {}

protected:
    void setUp() override;
};

} // namespace ks::screens
