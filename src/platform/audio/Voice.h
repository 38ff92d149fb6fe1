#pragma once

#include "platform/audio/Sound.h"

#include <array>
#include <memory>
#include <vector>

namespace ks::inline platform {

/// What is heard of a channel: an OpenAL source that is fed a short stretch at a time. The device owns it.
class Voice {
public:
    Voice(std::shared_ptr<Sound> sound, Millis start, int passes, double volume);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void setVolume(double volume);
    void stop();

    /// Tops up the queue, and says whether anything is left to hear.
    bool feed();

private:
    /// Together they bridge a stall of the game's thread of two seconds.
    static constexpr int BUFFER_COUNT = 10;
    static constexpr int BUFFERS_A_SECOND = 5;

    void queue(unsigned buffer);
    void appendStereo(int64_t frames, std::vector<float>& stereo);

    std::shared_ptr<Sound> sound;
    std::unique_ptr<Decoder> stream;
    int64_t firstFrame;
    int64_t nextFrame;
    int passesLeft;
    unsigned source = 0;
    std::array<unsigned, BUFFER_COUNT> buffers{};
    std::vector<unsigned> idleBuffers;
};

} // namespace ks::inline platform
