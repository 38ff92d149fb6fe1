#pragma once

#include "classic/game2/root/Flow.h"

namespace ks::game {
class LogoClip;
}

namespace ks::classic::game2 {

class SharingFlow;

/// What the expansion shows before its menu: the loading screen, and the logos that a build may put after it.
class OpeningFlow : public Flow {
public:
    OpeningFlow(const RootServices& services, std::shared_ptr<SharingFlow> sharing, const Callback<>& onLoaded);

protected:
    void setUp() override;

private:
    void startPreloader();
    void startPause();
    void showLogo(const std::shared_ptr<game::LogoClip>& logo, std::string_view nextState);

    std::shared_ptr<SharingFlow> sharing;
    Callback<> onLoaded;
};

} // namespace ks::classic::game2
