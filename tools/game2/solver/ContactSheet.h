#pragma once

#include "proof/Campaign.h"

#include <span>
#include <string_view>

namespace ks::classic::game2::proof {

/// Draws the castles as a level opens on them, sixteen to a file: `<stem>1.png`, `<stem>2.png` and so on.
void drawContactSheets(std::span<const CampaignCastle> castles, std::string_view stem);

} // namespace ks::classic::game2::proof
