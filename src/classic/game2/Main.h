#pragma once

#include "classic/game2/root/Flow.h"
#include "classic/module/Module.h"
#include "utils/SaveUtil.h"

#include <memory>
#include <vector>

namespace ks::inline platform {
class KeyboardEvent;
}

namespace ks::classic::game2 {

class BattleFlow;
class CampaignFlow;
class MenuFlow;
class SharingFlow;
class UndeadFlow;

/// The root of either edition of game 2. It starts the module up, answers the shell and runs the frame; each group of
/// screens is left to a `Flow`.
class Main : public Module {
public:
    explicit Main(const std::shared_ptr<GameContext>& context);

    /// Gives the expansion the publisher's online service, after start-up. No shipped build has one.
    void attachOnlineService(std::shared_ptr<OnlineService> service);
    /// The profile of the service's user; null without a service.
    Value getPlayerData() const;

    const RootServices& services() const { return root; }
    /// None before start-up.
    const std::shared_ptr<CampaignFlow>& campaignFlow() const { return campaign; }

protected:
    void setUp() override;
    void tearDown() override;
    void onFirstShown() override;
    void onSleep() override;
    void onWake() override;

private:
    void initContextMenu();
    void createFlows();
    template <class F, class... Arguments>
    std::shared_ptr<F> addFlow(Arguments&&... arguments);
    void start();
    void tellOfSaves(const utils::SaveUtil::Notice& notice);
    void getGameQuality(const TextEvent& event);
    void onKeyDown(KeyboardEvent& event);
    void showAchievement(const Achievement& achievement);

    const ShellEdition& shell;
    RootServices root;
    std::vector<std::shared_ptr<Flow>> flows;
    std::shared_ptr<CampaignFlow> campaign;
    std::shared_ptr<SharingFlow> sharing;
    std::shared_ptr<BattleFlow> battle;
    std::shared_ptr<UndeadFlow> undead;
    std::shared_ptr<MenuFlow> menu;
};

class MainKPS2 : public Main {
public:
    MainKPS2() : Main(make<GameContext>(KPS2)) {}
};

class MainKPS2BZ : public Main {
public:
    MainKPS2BZ() : Main(make<GameContext>(KPS2BZ)) {}
};

} // namespace ks::classic::game2
