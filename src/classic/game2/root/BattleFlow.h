#pragma once

#include "classic/game2/root/Flow.h"

namespace ks::classic::game2 {

class CampaignFlow;
class Game;
class SharingFlow;

/// The level of the current castle, wherever that comes from: its start, its restart and the ways out of it.
class BattleFlow : public Flow {
public:
    BattleFlow(const RootServices& services, std::shared_ptr<CampaignFlow> campaign,
               std::shared_ptr<SharingFlow> sharing);

    /// To the map without a question, whatever the castle.
    void abandon();

protected:
    void setUp() override;

private:
    bool isRestart() const { return navigator->previousState() == AppState::GAME; }

    void startGame();
    void listenTo(Game& game);
    void onStarted(Game& game);
    void onComplete(const KPS2Event& event);
    void restart();
    void goBack(const KPS2Event& event);

    std::shared_ptr<CampaignFlow> campaign;
    std::shared_ptr<SharingFlow> sharing;
};

} // namespace ks::classic::game2
