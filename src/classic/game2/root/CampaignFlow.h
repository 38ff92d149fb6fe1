#pragma once

#include "classic/game2/menus/Map.h"
#include "classic/game2/progress/Arsenal.h"
#include "classic/game2/root/Flow.h"

namespace ks::classic::game2 {

/// The campaign around its levels: the intro, the map, what a crushed castle amounts to, and the ending.
class CampaignFlow : public Flow {
public:
    explicit CampaignFlow(const RootServices& services);

    void continueCampaign();
    /// Asks first, if that would erase one.
    void newCampaign();
    /// Records the current castle as crushed, and then says so in a popup.
    void completeDizero(int shots, const Callback<>& onReplay);

    void checkAllDizeroThrows();
    const CampaignStanding& standing() const { return flags; }

    const std::shared_ptr<Levels> levels;
    /// For the castle that was chosen last, until its level has opened.
    int newProjectileIndex = Arsenal::NONE;

protected:
    void setUp() override;

private:
    Campaign campaign() const { return {context->rules, *levels, record()}; }

    void beginCampaign();
    void startIntro();
    void startMap();
    void introduceCraftsman(int newProvince);
    void chooseDizero(unsigned province, unsigned dizero, int newProvince);
    void showAchievementList();
    void startEnd();

    CampaignStanding flags;
    Map::Memory mapMemory;
};

} // namespace ks::classic::game2
