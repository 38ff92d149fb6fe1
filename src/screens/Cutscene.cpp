/*
 * Plays a named clip inside the frame and sends `GameEvent::DONE` when it reaches its last frame
 * or is skipped.
 */
#include "screens/Cutscene.h"

#include "debug/Debug.h"
#include "game/GameEvent.h"
#include "platform/library/Library.h"

#include <fmt/format.h>

namespace ks::screens {

using debug::Debug;
using game::GameEvent;

void Cutscene::show(std::string_view name) {
    if (name.empty())
        Debug::error("Failed to load cutscene. No cutscene specified.");
    else if (!Library::main().hasSymbol(name))
        Debug::error(fmt::format("Failed to load cutscene '{}'.", name));
    else
        anim = clip("container_mc")->addChild(Library::main().createClip(name));

    // Attached even after a failed load, so the skip button still leads out.
    clip("skip_btn")->addEventListener(MouseEvent::CLICK, {this, &Cutscene::end});
    addEventListener(Event::ENTER_FRAME, {this, &Cutscene::onFrame});
}

void Cutscene::tearDown() {
    stopAll(*this);
    MovieClip::tearDown();
}

void Cutscene::onFrame() {
    if (anim && anim->currentFrame() == anim->totalFrames())
        end();
}

void Cutscene::end() {
    // Letting go of the clip keeps `onFrame` from ending the scene again on the next frame.
    if (anim)
        stopAll(*std::exchange(anim, nullptr));
    dispatchEvent(GameEvent(GameEvent::DONE));
}

} // namespace ks::screens
