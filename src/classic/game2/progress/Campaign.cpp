/*
 * Advances a save record when a castle is won. Progress rests on the table of fewest throws, where
 * 0 means not crushed: the opening of provinces and the standing are both read from it. growRows
 * has to run before a castle's cell is written, since a stored table may be too short.
 */
#include "classic/game2/progress/Campaign.h"

#include "classic/game2/Edition.h"
#include "classic/game2/utils/KPS2Globals.h"

#include <algorithm>

namespace ks::classic::game2 {

void Campaign::startAnew() {
    record.provincesUnlocked = 1;
    record.dizeroThrows.clear();
    growRows();
    record.hasSave = true;
    record.hasBeatGame = false;
}

void Campaign::growRows() {
    DizeroThrows& rows = record.dizeroThrows;
    rows.resize(edition.campaign.provinces);
    // Takes the larger size, so a row is lengthened with zeros but never cut.
    for (unsigned province = 0; province < rows.size(); ++province)
        rows[province].resize(std::max<size_t>(rows[province].size(), levels.castlesPerProvince(province)));
}

void Campaign::recordWin(unsigned province, unsigned dizero, unsigned shots) {
    if (dizero >= levels.castlesPerProvince(province))
        return;
    growRows();
    unsigned& best = record.dizeroThrows[province][dizero];
    if (best == 0 || best > shots)
        best = shots;
    // Comes after the write, so that the castle just won counts. With 3 provinces open, only
    // completing province 2 opens the fourth; replaying an earlier one opens nothing.
    if (province + 1 == record.provincesUnlocked && hasCrushedProvince(province))
        ++record.provincesUnlocked;
}

bool Campaign::hasCrushedProvince(unsigned province) const {
    for (unsigned dizero = 0; dizero < levels.castlesPerProvince(province); ++dizero)
        if (record.bestThrows(province, dizero) == 0)
            return false;
    return true;
}

CampaignStanding Campaign::standing() const {
    // Starts true because a region can only clear a flag.
    CampaignStanding standing{true, true};
    for (unsigned region = 0; region < KPS2Globals::regions; ++region) {
        standing.crushedAllDizeros &= levels.hasCrushedRegion(region, record.dizeroThrows);
        standing.gotGoldOnAllDizeros &= levels.hasAllGoldsInRegion(region, record.dizeroThrows);
    }
    return standing;
}

} // namespace ks::classic::game2
