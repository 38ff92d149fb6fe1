/*
 * Streams one playing of a sound through an OpenAL source and a fixed set of buffers. The
 * constructor queues the first stretches; after that feed() takes back played buffers, refills
 * some and restarts a source that is not sounding. queue() fills a buffer across the ends of
 * passes, and nextFrame and passesLeft carry the place from one buffer to the next.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/SoundDevice.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <algorithm>

namespace ks::inline platform {
namespace {

/// The queue grows by this much at a feeding, so that starting a tune costs no frame.
constexpr int BUFFERS_A_FEEDING = 3;

ALint integerOf(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

// The stream needs the sound and the pass count needs the first frame, so the members' order
// matters. A start of 1500 at a rate of 44100 is frame 66150. A start at the end gets no passes;
// an endless one would otherwise keep queue() looping without adding a frame.
Voice::Voice(std::shared_ptr<Sound> played, Millis start, int passes, double volume)
    : sound(std::move(played)), stream(sound->openStream()),
      firstFrame(std::llround(start / MILLIS_PER_SECOND * sound->format().rate)), nextFrame(firstFrame),
      passesLeft(firstFrame < sound->format().frames ? passes : 0) {
    alGenSources(1, &source);
    alGenBuffers(BUFFER_COUNT, buffers.data());
    idleBuffers.assign(buffers.begin(), buffers.end());
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // OpenAL's own limit is 1, which would cut off louder volumes.
    alSourcef(source, AL_MAX_GAIN, SoundDevice::MAX_GAIN);
    setVolume(volume);
    feed();
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(BUFFER_COUNT, buffers.data());
}

void Voice::setVolume(double volume) {
    alSourcef(source, AL_GAIN, SoundDevice::gainFor(volume));
}

void Voice::stop() {
    // Without passes nothing is refilled. Stopping marks the queued buffers as processed, so the
    // next feed() takes them back and reports that the voice is finished.
    passesLeft = 0;
    alSourceStop(source);
}

bool Voice::feed() {
    // Asked first: a source that ran dry after the unqueuing would start again with what it has already played.
    const bool sounding = integerOf(source, AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = integerOf(source, AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    // With ten idle buffers and none played meanwhile, the queue grows to 3, 6, 9 and then 10.
    for (int count = 0; count < BUFFERS_A_FEEDING && passesLeft > 0 && !idleBuffers.empty(); ++count) {
        queue(idleBuffers.back());
        idleBuffers.pop_back();
    }
    // A buffer that is not idle is queued, so this is false once all have come back and no pass is
    // left to refill them.
    const bool hasQueue = idleBuffers.size() < buffers.size();
    if (hasQueue && !sounding)
        alSourcePlay(source);
    return hasQueue;
}

void Voice::queue(unsigned buffer) {
    const SoundFormat& format = sound->format();
    std::vector<float> stereo;
    // At 44100 a buffer takes 8821 frames. An endless sound of 1000 frames fills it with eight
    // passes and 821 frames of a ninth, so short loops have no gaps.
    for (int64_t room = format.rate / BUFFERS_A_SECOND + 1; room > 0 && passesLeft > 0;) {
        const int64_t frames = std::min(room, format.frames - nextFrame);
        appendStereo(frames, stereo);
        room -= frames;
        nextFrame += frames;
        if (nextFrame == format.frames) {
            nextFrame = firstFrame;
            // The comparison counts as 1 or 0, so an endless sound never uses up its passes.
            passesLeft -= passesLeft != Sound::ENDLESS;
        }
    }
    // OpenAL copies the samples, so the local vector may go afterwards.
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stereo.data(), ALsizei(stereo.size() * sizeof(float)), format.rate);
    alSourceQueueBuffers(source, 1, &buffer);
}

/// OpenAL would place a mono sound in space and change its loudness; stereo goes straight to the speakers.
void Voice::appendStereo(int64_t frames, std::vector<float>& stereo) {
    const int channels = sound->format().channels;
    std::vector<float> samples(frames * channels);
    if (stream)
        stream->read(nextFrame, samples);
    else
        std::copy_n(sound->samples().begin() + nextFrame * channels, samples.size(), samples.begin());
    for (size_t left = 0; left < samples.size(); left += channels) {
        stereo.push_back(samples[left]);
        // For mono this is the same sample again, for stereo the right one.
        stereo.push_back(samples[left + channels - 1]);
    }
}

} // namespace ks::inline platform
