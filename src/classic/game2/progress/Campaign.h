#pragma once

#include "classic/game2/progress/SaveRecord.h"

namespace ks::classic::game2 {

struct Edition;

/// How far a whole campaign has come.
struct CampaignStanding {
    bool crushedAllDizeros = false;
    bool gotGoldOnAllDizeros = false;
};

/// The rules by which a save record advances through an edition's castles. It is a view, made where it is needed.
class Campaign {
public:
    Campaign(const Edition& edition, const Levels& levels, SaveRecord& record)
        : edition(edition), levels(levels), record(record) {}

    /// Leaves achievements, the builder's castles and the undead mode as they are.
    void startAnew();
    /// Keeps the fewest throws, and opens the next province when this completes the newest.
    void recordWin(unsigned province, unsigned dizero, unsigned shots);
    CampaignStanding standing() const;

private:
    /// Gives every castle its place in the record.
    void growRows();
    bool hasCrushedProvince(unsigned province) const;

    const Edition& edition;
    const Levels& levels;
    SaveRecord& record;
};

} // namespace ks::classic::game2
