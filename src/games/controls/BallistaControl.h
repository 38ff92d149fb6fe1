#pragma once

#include "games/controls/WeaponControl.h"
#include "platform/core/Time.h"

namespace ks::games {

class Ballista;

/// The ballista points at the mouse. Holding the button draws it, and letting go fires.
class BallistaControl : public WeaponControl {
public:
    BallistaControl(Game& game, Ballista& ballista) : WeaponControl(game), ballista(ballista) {}

    void press() override;
    void update() override;
    bool takesInput() const override { return true; }

protected:
    void releaseWhileAiming() override;

private:
    Ballista& ballista;
    /// How long the button has been held, up to a full draw.
    Millis ballistaTime = 0;
};

} // namespace ks::games
