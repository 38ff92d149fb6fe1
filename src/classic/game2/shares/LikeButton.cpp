/*
 * Tints the like button half black and shuts off its mouse input, then sends a rating of 1 unless
 * the share id is empty.
 */
#include "classic/game2/shares/LikeButton.h"

#include "platform/library/MovieClip.h"
#include "platform/online/OnlineService.h"

namespace ks::classic::game2 {

void spendLike(MovieClip& popup, OnlineService& vzi, const std::string& shareID) {
    const auto button = popup.clip("iLikeThis_btn");
    button->setColorTransform(ColorTransform::tint(0x000000, 0.5));
    button->setMouseEnabled(false);
    if (!shareID.empty())
        vzi.rateGameShare(shareID, 1);
}

} // namespace ks::classic::game2
