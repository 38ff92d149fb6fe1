#pragma once

#include "classic/game2/Screen.h"

namespace ks::classic::game2 {

class Saves;

/// Sells projectiles between two days of the undead mode, and saves each purchase. It is shown in a popup.
class UndeadMarket : public Screen {
public:
    UndeadMarket(std::shared_ptr<GameContext> context, std::shared_ptr<Saves> saves);

protected:
    void setUp() override;

private:
    void showGoods();
    void buy(size_t slot);

    std::shared_ptr<Saves> saves;
};

} // namespace ks::classic::game2
