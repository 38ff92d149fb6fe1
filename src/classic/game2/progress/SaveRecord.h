#pragma once

#include "classic/game2/enums/Levels.h"
#include "platform/core/Value.h"

#include <string>
#include <vector>

namespace ks::classic::game2 {

struct Edition;

/// All that an edition remembers between runs. The members' names are the store's keys.
struct SaveRecord {
    /// The builder's castles, as codes.
    std::vector<std::string> savedDizeros;
    /// One more than there are, once every castle is crushed.
    unsigned provincesUnlocked = 0;
    DizeroThrows dizeroThrows;
    std::vector<int> achievements;
    /// A campaign has been started.
    bool hasSave = false;
    bool hasBeatGame = false;

    // Only the expansion stores these.

    /// A JSON text for each castle that the player has shared.
    std::vector<std::string> sharedDizeros;
    bool hasBeatUndead = false;
    bool hasUndeadSave = false;
    /// The one to be played next.
    unsigned undeadDay = 1;
    unsigned undeadGold = 0;
    std::vector<std::string> undeadProjectiles;

    /// 0 for a castle that is not crushed, or has no row.
    unsigned bestThrows(unsigned province, unsigned dizero) const;

    /// What is missing or of the wrong kind is fresh, and numbers are brought into range.
    static SaveRecord fromValue(const Value& stored, const Edition& edition);
    /// Whether each key of the edition that `stored` holds is of its kind, as a stored copy must be to serve.
    static bool readable(const Value& stored, const Edition& edition);
    Value toValue(const Edition& edition) const;
};

} // namespace ks::classic::game2
