#pragma once

#include "classic/game1/Context.h"
#include "classic/module/Module.h"

namespace ks::classic::game1 {

class LoadingScreen;
class MainKPS1BZ;

/// The root of the expansion. It makes the game when it first reaches the stage, or, given a loading screen (which the
/// shipped game never is), when that screen's play button is clicked.
class PreloaderKPS1BZ final : public Module {
public:
    explicit PreloaderKPS1BZ(ContextPtr context, std::shared_ptr<LoadingScreen> loadingScreen = nullptr);

    /// Null until it has been made.
    const std::shared_ptr<MainKPS1BZ>& main() const { return game; }

private:
    void tearDown() override;
    void onFirstShown() override;
    // The game hears these for itself.
    void onSleep() override {}
    void onWake() override {}

    void startGame();

    ContextPtr context;
    std::shared_ptr<LoadingScreen> loadingScreen;
    std::shared_ptr<MainKPS1BZ> game;
};

} // namespace ks::classic::game1
