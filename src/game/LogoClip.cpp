/*
 * Plays a clip to its last frame and then calls back. The manner decides what reaching the stage
 * does: start playback, or change the frame rate until the logo is taken off.
 */
#include "game/LogoClip.h"

#include "platform/core/Runtime.h"

namespace ks::game {

void LogoClip::start() {
    addEventListener(Event::ENTER_FRAME, {this, &LogoClip::onFrame});
    play();
}

void LogoClip::setUp() {
    MovieClip::setUp();
    stop();
    setButtonMode(manner == Manner::Started);
    addEventListener(Event::ADDED_TO_STAGE, {this, &LogoClip::onAddedToStage});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &LogoClip::onRemovedFromStage});
}

void LogoClip::onAddedToStage() {
    if (manner == Manner::SelfStarting)
        return start();
    // Saved before it is overwritten, because onRemovedFromStage restores it.
    earlierFrameRate = Runtime::current().frameRate();
    Runtime::current().setFrameRate(frameRate);
}

void LogoClip::onRemovedFromStage() {
    if (manner == Manner::Started)
        return Runtime::current().setFrameRate(earlierFrameRate);
    stop();
    onFinished = {};
    setSoundVolume(0);
}

void LogoClip::onFrame() {
    if (currentFrame() != totalFrames())
        return;
    stop();
    // Removed before the callback, so one start reports one end.
    removeEventListener(Event::ENTER_FRAME, {this, &LogoClip::onFrame});
    onFinished();
}

} // namespace ks::game
