#pragma once

#include "classic/game1/battle/MenuDrawer.h"
#include "classic/game1/castle/Medal.h"

namespace ks::classic::game1 {

/// The controls and counters over one start of a battle, which owns it. It begins transparent and deaf.
class BattleHud : public MovieClip {
public:
    struct Options {
        /// The highest ammunition index on offer.
        int upgrade;
        /// A test of the editor's, which has its own menu.
        bool isTest;
        Callback<int> onAmmunition;
        Callback<> onReset;
        Callback<> onMainMenu;
    };

    BattleHud(ContextPtr context, Options options);

    void fadeIn(Seconds delay);
    MenuDrawer& drawer() const { return *menu; }

    void markAmmunition(int index);
    /// Whether the ammunition buttons and the reset button take the pointer.
    void enableButtons(bool enabled);
    void showShots(std::string_view label, int shots);
    void fadeShotCounter(bool shown);
    void showScore(int dead, int total);

    // The expansion's medal panel.
    void showMedalShots(const MedalShots& most);
    /// Crosses out the medals that one more shot cannot earn.
    void markLostMedals(uint32_t shots, const MedalShots& most);

    // The base edition's castle number and countdown.
    void showLevel(int number);
    void showTimeLeft(int count);
    void hideTimeLeft();

protected:
    void setUp() override;
    void tearDown() override;

private:
    ContextPtr context;
    Options options;
    std::shared_ptr<MenuDrawer> menu;
    std::vector<std::shared_ptr<MovieClip>> ammunitionButtons;
};

} // namespace ks::classic::game1
