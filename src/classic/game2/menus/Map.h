#pragma once

#include "classic/game2/Screen.h"
#include "classic/game2/progress/SaveRecord.h"
#include "utils/states/ImmediateFSM.h"

#include <optional>

namespace ks::classic::game2 {

/// The campaign's map: the world with its five regions, and each region with its castles.
class Map : public Screen {
public:
    /// What earlier visits of this run have seen, by which a visit tells what is new. It outlives the map.
    struct Memory {
        int unlockedProvinces = -1;
        int unlockedRegion = -1;
        /// Of the castle that was chosen last.
        std::optional<unsigned> lastRegionIndex;
    };

    Map(const std::shared_ptr<GameContext>& context, std::shared_ptr<Levels> levels, Memory& memory);

    void init(const SaveRecord& record, bool fromGame = false);

    /// The number of open provinces if the last of them is new to this visit, else -1.
    int newProvince() const { return freshProvince; }
    bool unlockedNewProvince() const { return freshProvince > -1; }

private:
    struct Castle {
        std::shared_ptr<MovieClip> button;
        unsigned province, dizero;
    };

    void noteWhatIsNew();
    unsigned openRegions() const;
    std::vector<Castle> castlesOf(unsigned region) const;
    void wireRegion(unsigned region);
    void wireCastle(const Castle& castle, unsigned region);
    void goBack();

    void showWorld();
    void markRegion(unsigned region);
    void glow(unsigned region, double alpha);
    void showRegion();
    void hideRegion();
    void popUp(const std::shared_ptr<MovieClip>& button);
    void showInfo(const Castle& castle);
    void hideInfo();

    std::shared_ptr<Levels> levels;
    Memory& memory;
    SaveRecord progress;
    utils::ImmediateFSM fsm;
    int freshProvince = -1;
    /// Until the world view has pointed it out.
    std::optional<unsigned> newRegion;
    unsigned curRegionIndex = 0;
    int castlesPoppedUp = 0;
};

} // namespace ks::classic::game2
