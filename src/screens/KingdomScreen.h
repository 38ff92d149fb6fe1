#pragma once

#include "platform/display/Sprite.h"

#include <memory>

namespace ks::inline platform {
class MovieClip;
}

namespace ks::screens {

/// The player's kingdom, which grows with the rank. It sends `GameEvent::DONE` to go back. The shell owns it.
class KingdomScreen : public Sprite {
public:
    /// No control of the shipped game leads to either.
    void showKingdomIntro();
    void showSettings();

protected:
    void setUp() override;
    void tearDown() override;

private:
    void addBackButton();
    void addRankPanel();
    void showLevelUp(int level);
    void explainMedals();
    void demandMore();
    void showBackButton();

    std::shared_ptr<MovieClip> graphic;
    std::shared_ptr<MovieClip> exit;
    std::shared_ptr<MovieClip> basePanel;
};

} // namespace ks::screens
