#pragma once

#include "engine/dynamics/ISerializable.h"
#include "platform/core/Runtime.h"
#include "platform/core/Value.h"
#include "utils/DigitCryptor.h"

#include <map>
#include <string>

namespace ks::common {

/// Turns game events into progress, and reports that to the online service and the shell. `Global` holds the one
/// instance.
class Achievements : public Object, public engine::ISerializable {
public:
    /// Beside each key, the arguments that `submit` takes with it.
    enum Key {
        COMPLETE_FIRST_AREA,
        KILL_X_PEOPLE, ///< classname
        OVERSHOOT_DIZERO,
        THROW_UNDERHANDED,
        BEES_ON_ANIMAL, ///< targetname
        CULTURED,       ///< level id
        DESTROY_X_DIZEROS,
        KILL_CHICKEN_X_WAYS, ///< the way's name
        HIT_PERSON_WITH_IRON,
        SET_FIRE_X_BLOCKS,
        COMPLETE_CAMPAIGN,
        MIDAIR_COLLISION,
        HIDDEN_BLOCK,           ///< level id, classname, targetname
        GET_SCORE_X,            ///< score
        GET_1_SHOT_ON_X_LEVELS, ///< level id, shots, the objective's most shots
        GOLD_CAMPAIGN,
    };

    /// `submit(Achievements::KILL_X_PEOPLE, {classname})`. With too few arguments it does nothing.
    void submit(Key key, const Value::List& arguments = {});
    /// Reports the present progress of every key that is not a single feat.
    void checkAll();
    void resetAll();

    void serialize(engine::Bundle& bundle) const override;
    void deserialize(const engine::Bundle& bundle) override;

private:
    using Marks = std::map<std::string, utils::DigitCryptor>;

    /// Takes note of the event, and says whether it calls for a report.
    bool apply(Key key, const Value& arguments);
    void countFire();
    double progressOf(Key key) const;
    void report(Key key);

    utils::DigitCryptor killedPeople;
    utils::DigitCryptor flamingBlocks;
    Marks chickenDeaths;
    Marks oneShotLevels;
    TimerId fireReport{};
};

} // namespace ks::common
