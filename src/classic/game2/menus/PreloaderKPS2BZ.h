#pragma once

#include "platform/library/MovieClip.h"

#include <memory>
#include <string_view>

namespace ks::classic::game2 {

/// An advert that someone outside the module supplies.
class AdvertBanner : public Sprite {
public:
    virtual void show(std::string_view style) = 0;
    virtual void hide() = 0;
};

/// The expansion's loading screen. Whoever shows it owns it, and tells it how far the loading has come.
class PreloaderKPS2BZ : public MovieClip {
public:
    explicit PreloaderKPS2BZ(Library& library) : MovieClip(library, "PreloaderKPS2BZ") {}

    void init(const Callback<>& onComplete);
    /// Calls back once, when everything is there.
    void update(double bytesLoaded, double bytesTotal);
    /// Goes on without waiting.
    void handlePlayClick();
    /// One that comes after the player has gone on is not shown.
    void attachBanner(std::shared_ptr<AdvertBanner> advert);

private:
    Callback<> callback;
    bool loaded = false;
    bool done = false;
    std::shared_ptr<AdvertBanner> banner;
};

} // namespace ks::classic::game2
