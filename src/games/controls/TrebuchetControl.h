#pragma once

#include "games/controls/WeaponControl.h"

namespace ks::games {

/// One press starts the swing and the next lets go. Timing is everything, so it does not wait for the button to rise.
class TrebuchetControl : public WeaponControl {
public:
    using WeaponControl::WeaponControl;

    bool actsOnPress() const override { return true; }
    bool takesInput() const override { return true; }

protected:
    double approachMargin() const override { return SWING_ROOM; }
    void releaseWhileAiming() override;

private:
    static constexpr double SWING_ROOM = 300;
};

} // namespace ks::games
