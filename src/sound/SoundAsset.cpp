/*
 * Starts a sound through its tick gate; a destroyed asset returns null without using up the tick.
 */
#include "sound/SoundAsset.h"

#include "platform/audio/Sound.h"

namespace ks::sound {

std::shared_ptr<SoundChannel> SoundAsset::play(Millis startTime, int loops, double volume) {
    return sound && gate.pass() ? sound->play(startTime, loops, volume) : nullptr;
}

} // namespace ks::sound
