#pragma once

#include "classic/game2/root/Flow.h"

namespace ks::classic::game2 {

class CampaignFlow;
class SharingFlow;
class UndeadFlow;

/// The main menu, and the ways from it into the other flows. The module also sleeps in this state, without a screen.
class MenuFlow : public Flow {
public:
    /// The base edition has no undead mode.
    MenuFlow(const RootServices& services, std::shared_ptr<CampaignFlow> campaign, std::shared_ptr<SharingFlow> sharing,
             std::shared_ptr<UndeadFlow> undead);

    void gotoSleep();
    void wakeFromSleep();

protected:
    void setUp() override;

private:
    void startMenu();
    void endMenu();
    void openCampaign(const KPS2Event& event);
    void openBrowser();
    void openBuilder();

    std::shared_ptr<CampaignFlow> campaign;
    std::shared_ptr<SharingFlow> sharing;
    std::shared_ptr<UndeadFlow> undead;
};

} // namespace ks::classic::game2
