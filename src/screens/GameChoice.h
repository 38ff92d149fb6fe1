#pragma once

#include "classic/module/ModuleEdition.h"

#include <string_view>

namespace ks::screens {

/// One of the three games that the title menu offers.
struct GameChoice {
    /// Labels the game's logo, and the picture of its main edition.
    std::string_view key;
    std::string_view button;
    std::string_view description;
    /// Null for Keepsmash Wandrel, which has save slots instead.
    const classic::ModuleEdition* mainGame = nullptr;
    const classic::ModuleEdition* expansion = nullptr;
};

inline constexpr GameChoice GAME_CHOICES[] = {
    {"KPS1", "play_mc_1",
     "The siege that started it all: one trebuchet, a cart of stones and a great many royals who thought "
     "their walls would hold.\n\n"
     "It is old, it is brown, and it forgives nothing. We were young, and believed that five shots were "
     "plenty for anybody.",
     &classic::KPS1, &classic::KPS1BZ},
    {"KPS2", "play_mc_2",
     "The second siege refined the art: rolling hills, walls that crack and burn, and jars of fire, frost, "
     "acid and lightning to throw at them.\n\n"
     "In Bonanzo the fallen get up again. Topple forty new dizeros, then hold your own ground against ten "
     "days of the undead.",
     &classic::KPS2, &classic::KPS2BZ},
    {"KPS3", "play_mc_3",
     "The third game of the series, and the first with a love story. The King has lost his heart to Lady "
     "Catapult, and Lady Catapult wants a better view. Between the two of them stand knights, orcs, yetis, "
     "mummies, the odd chicken, and every dizero from the grasslands to the volcano."},
};

} // namespace ks::screens
