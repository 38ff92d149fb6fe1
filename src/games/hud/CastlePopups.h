#pragma once

#include "games/hud/HudPart.h"

namespace ks::games {

class HUDSpeechBubble;

/// What hovers over the castle: arrows at those who have to die, their remarks, and a treasure that was found.
class CastlePopups : public HudPart {
public:
    using HudPart::HudPart;

    /// Once a frame.
    void update();
    void showPeopleArrows(bool shown);
    /// Silences the castle for the rest of the level.
    void removeDialog();

protected:
    void setUp() override;

private:
    void placeArrows();
    void placeBubble(HUDSpeechBubble& bubble) const;
    void showLine(const engine::EventData& event);
    void showTreasure(const engine::EventData& event);

    std::shared_ptr<Sprite> _arrowLayer;
    /// Holds nothing but bubbles.
    std::shared_ptr<Sprite> _dialogLayer;
    std::shared_ptr<MovieClip> _treasureItem;
};

} // namespace ks::games
