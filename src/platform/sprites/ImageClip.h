#pragma once

#include "platform/core/Time.h"
#include "platform/sprites/Image.h"

#include <vector>

namespace ks::inline platform {

/// An image that steps through textures as its owner advances it. Frames count from 0. It sends `Event::COMPLETE`
/// whenever the last frame has had its time. Final, so that finding the clips among a renderer's objects, as every
/// renderer does every frame, costs a comparison.
class ImageClip final : public Image {
public:
    /// Throws `ArgumentError` without frames, or unless `fps` is above 0.
    explicit ImageClip(std::vector<Texture> frames, double fps = 12);

    int numFrames() const { return static_cast<int>(frames.size()); }
    int currentFrame() const;
    /// Kept within the frames there are.
    void setCurrentFrame(int frame);

    double fps() const { return framesPerSecond; }
    /// Looping and playing at first.
    bool loop() const { return loops; }
    void setLoop(bool loop) { loops = loop; }
    bool isPlaying() const { return playing && !isComplete(); }
    /// Whether a clip that does not loop has run out.
    bool isComplete() const { return !loops && playhead >= numFrames(); }
    void play() { playing = true; }
    void pause() { playing = false; }
    /// Pauses on the first frame.
    void stop();

    void advanceTime(Seconds time);

private:
    std::vector<Texture> frames;
    double framesPerSecond;
    /// In frames.
    double playhead = 0;
    bool loops = true;
    bool playing = true;
};

} // namespace ks::inline platform
