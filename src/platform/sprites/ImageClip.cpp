/*
 * Moves a fractional playhead through the frames as time passes and keeps the shown texture in
 * step with it.
 */
#include "platform/sprites/ImageClip.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace ks::inline platform {

ImageClip::ImageClip(std::vector<Texture> textures, double fps) : frames(std::move(textures)), framesPerSecond(fps) {
    // A NaN rate is refused too.
    if (frames.empty() || !(fps > 0))
        throw ArgumentError("A clip needs at least one frame and a frame rate above 0.");
    setTexture(frames.front());
}

int ImageClip::currentFrame() const {
    return std::min(static_cast<int>(playhead), numFrames() - 1);
}

void ImageClip::setCurrentFrame(int frame) {
    playhead = std::clamp(frame, 0, numFrames() - 1);
    setTexture(frames[currentFrame()]);
}

void ImageClip::stop() {
    pause();
    setCurrentFrame(0);
}

void ImageClip::advanceTime(Seconds time) {
    if (!isPlaying() || !(time > 0) || !std::isfinite(time))
        return;
    playhead += time * framesPerSecond;
    const bool ranOut = playhead >= numFrames();
    // With 4 frames, a playhead of 5 loops to 1, or stops at 4, where `currentFrame` still gives
    // 3.
    if (ranOut)
        playhead = loops ? std::fmod(playhead, numFrames()) : numFrames();
    setTexture(frames[currentFrame()]);
    // Sent last, so listeners see the new frame, and once however many loops the step spanned.
    if (ranOut)
        dispatchEvent(Event(Event::COMPLETE));
}

} // namespace ks::inline platform
