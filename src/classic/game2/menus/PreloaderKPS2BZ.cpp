/*
 * Turns the byte counts it is told into a frame of the bar, and calls back when they are complete
 * or when the player clicks to go on. init sets the callback and clears both flags, so it comes
 * first.
 */
#include "classic/game2/menus/PreloaderKPS2BZ.h"

#include <algorithm>

namespace ks::classic::game2 {

void PreloaderKPS2BZ::init(const Callback<>& onComplete) {
    callback = onComplete;
    loaded = done = false;
}

void PreloaderKPS2BZ::update(double bytesLoaded, double bytesTotal) {
    const double share = bytesTotal > 0 ? std::clamp(bytesLoaded / bytesTotal, 0.0, 1.0) : 0;
    const auto bar = clip("bar_mc");
    bar->gotoAndStop(1 + static_cast<int>(share * bar->totalFrames()));
    if (share < 1 || loaded)
        return;
    // Set before calling back, so an update from within the callback cannot call again.
    loaded = true;
    callback();
}

void PreloaderKPS2BZ::handlePlayClick() {
    done = true;
    if (banner)
        banner->hide();
    callback();
}

void PreloaderKPS2BZ::attachBanner(std::shared_ptr<AdvertBanner> advert) {
    if (done)
        return;
    banner = clip("ad_mc")->addChild(std::move(advert));
    banner->show("dark");
}

} // namespace ks::classic::game2
