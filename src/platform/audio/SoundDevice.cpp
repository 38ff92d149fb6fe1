/*
 * Opens an OpenAL device with a context and keeps the voices on it supplied. The voices' OpenAL
 * calls name no context and act on the current one, so open() makes it current before any voice is
 * created. play() adds a voice, and regular calls of feed() refill the voices and drop the
 * finished ones.
 */
#include "platform/audio/SoundDevice.h"

#include "platform/audio/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>

namespace ks::inline platform {

// Frees whatever was opened, also when open() gives up halfway. The context must stop being
// current before it is destroyed, and must be gone before its device closes.
struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Handles() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }
};

std::unique_ptr<SoundDevice> SoundDevice::open(Kind kind) {
    // The limiter turns the mix down for a moment when a whole castle falls at once, rather than letting it clip.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    // A loopback device has no format of its own to fall back on; stereo floats match what
    // render() allocates.
    if (kind == Kind::LOOPBACK)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE});
    // OpenAL reads the attributes as pairs up to a zero.
    attributes.push_back(0);

    auto handles = std::make_unique<Handles>();
    handles->device = kind == Kind::LOOPBACK ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (handles->device)
        handles->context = alcCreateContext(handles->device, attributes.data());
    if (!handles->context || !alcMakeContextCurrent(handles->context))
        return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

// Members are destroyed in reverse order, so the voices delete their sources and buffers while the
// context still exists.
SoundDevice::~SoundDevice() = default;

float SoundDevice::gainFor(double volume) {
    // A volume of 20 becomes 16; zero, negative and NaN volumes become 0.
    return volume > 0 ? float(std::min<double>(volume, MAX_GAIN)) : 0;
}

void SoundDevice::setVolume(double volume) {
    alListenerf(AL_GAIN, gainFor(volume));
}

std::weak_ptr<Voice> SoundDevice::play(std::shared_ptr<Sound> sound, Millis start, int passes, double volume) {
    return voices.emplace_back(std::make_shared<Voice>(std::move(sound), start, passes, volume));
}

void SoundDevice::feed() {
    // The test does the feeding itself, once for each voice, and a voice with nothing left to hear
    // is erased.
    std::erase_if(voices, [](const std::shared_ptr<Voice>& voice) { return !voice->feed(); });
}

std::vector<float> SoundDevice::render(int frames) {
    std::vector<float> stereo(size_t(frames) * 2);
    alcRenderSamplesSOFT(handles->device, stereo.data(), frames);
    return stereo;
}

} // namespace ks::inline platform
