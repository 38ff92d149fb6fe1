#pragma once

#include "games/common/Records.h"
#include "platform/core/Time.h"
#include "sound/SoundOptions.h"

#include <map>
#include <string>

/// Sound records: bundles with a "name" and any of the sound engine's options. One without a name is ignored.
namespace ks::games {

sound::SoundOptions soundOptionsOf(const Bundle& record);
void loopSound(const Bundle& record);
void fadeOutSound(const Bundle& record, Seconds time);

/// The loops that many blocks hold at once, such as the crackle of fire. Each plays once, until its last holder lets
/// go. A service of the runtime.
class SharedLoops {
public:
    void hold(const Bundle& record);
    void release(const std::string& name);
    void stopAll();

private:
    std::map<std::string, int> activeSounds;
};

} // namespace ks::games
