#pragma once

#include "engine/dynamics/ISerializable.h"
#include "games/common/Records.h"
#include "platform/core/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace ks::engine {
class Effect;
}

namespace ks::games {

class Block;

/// A timed condition of a block, which owns it. It shows its effects and holds its looping sounds while it is on;
/// what that means for the block is the block's business. Times are whole milliseconds.
class BlockModifier : public engine::ISerializable {
public:
    virtual ~BlockModifier() = default;

    /// Silences every loop that a modifier started.
    static void stopAllActiveSounds();

    /// Starts the modifier if its prototype left it on.
    virtual void init(Block& owner);
    void destroy();

    virtual void enable();
    virtual void disable();
    /// It has run its course, and stays on until its block acts on that.
    bool isComplete() const { return enabled && lastTime >= lastRate && !isInfinite; }
    virtual void update(Millis step);

    /// Modifiers are never saved.
    void serialize(Bundle&) const override {}
    /// Takes the settings that the bundle holds; the others keep their values.
    void deserialize(const Bundle& bundle) final;

    bool enabled = false;
    bool playEffects = true;
    bool playSounds = true;
    bool isInfinite = false;
    int lastRateMin = 0;
    int lastRateMax = 0;
    Records effectNames;
    Records sounds;

protected:
    /// Takes one setting, and tells whether the key names one. Each piece of a break reads its four conditions from
    /// the base prototype, which gives a few of their many settings: they are read as they come, not looked up.
    virtual bool readSetting(std::string_view key, const Bundle::Entry& entry);

    virtual void start();
    virtual void end();
    /// From the level's generator, both bounds included.
    int draw(int min, int max) const;

    Block* block = nullptr;

private:
    void showEffects();
    void endEffects();

    int lastRate = 0;
    Millis lastTime = 0;
    std::vector<std::weak_ptr<engine::Effect>> effects;
    std::vector<std::string> heldSounds;
};

} // namespace ks::games
