#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Tweener.h"

namespace ks::games {

/// Holds the HUD's controls and texts, which make way together: for a shot in the air, a panel or the king.
class HudLayer : public Sprite {
public:
    static constexpr Seconds QUICKLY = 0.2;
    static constexpr Seconds SLOWLY = 0.5;

    bool isLive() const { return mouseEnabled(); }
    void setLive(bool live) {
        setMouseEnabled(live);
        setMouseChildren(live);
    }

    void withdraw(Seconds time = SLOWLY) { fadeTo(0, time); }
    void restore() {
        if (!_retired)
            fadeTo(1, QUICKLY);
    }
    /// Withdraws for good, whatever panel may still be closed afterwards.
    void retire() {
        _retired = true;
        withdraw();
    }

private:
    void fadeTo(double alpha, Seconds time) {
        setLive(alpha > 0);
        setVisible(visible() || alpha > 0);
        Tweener::main().to(this, time, {.autoAlpha = alpha}, {.ease = Ease::linear, .overwrite = Overwrite::All});
    }

    bool _retired = false;
};

} // namespace ks::games
