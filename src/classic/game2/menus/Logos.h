#pragma once

#include "game/LogoClip.h"

namespace ks::classic::game2 {

class GameContext;

/// The studio's logo, placed by its centre. Taken off the stage, it leaves the frame rate as it found it.
class BriskoLogo : public game::LogoClip {
public:
    explicit BriskoLogo(const GameContext& context);

    void initAsStatic() override;

protected:
    void setUp() override;

private:
    bool restoresFrameRate;
    double foundFrameRate = 0;
};

/// The publisher's intro, placed by its centre. While it plays, a click anywhere opens the publisher's home page,
/// unless someone else listens for the stage's clicks.
class VZIntro : public game::LogoClip {
public:
    explicit VZIntro(const GameContext& context, bool clickable = true);

protected:
    void setUp() override;

private:
    void watchClicks();
    void ignoreClicks();
    void openHomePage() const;

    Library& links;
    bool clickable;
};

} // namespace ks::classic::game2
