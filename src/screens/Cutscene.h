#pragma once

#include "platform/library/MovieClip.h"

#include <string_view>

namespace ks::screens {

/// Plays one story scene in a frame with a skip button, and sends `GameEvent::DONE` at its end. The shell owns it.
class Cutscene : public MovieClip {
public:
    Cutscene() : MovieClip("CutsceneFrame") {}

    /// A name that is no clip is logged; the empty frame then waits for the skip button.
    void show(std::string_view name);

protected:
    void tearDown() override;

private:
    void onFrame();
    void end();

    std::shared_ptr<MovieClip> anim;
};

} // namespace ks::screens
