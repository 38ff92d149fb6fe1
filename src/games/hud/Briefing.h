#pragma once

#include "games/hud/HudPart.h"

namespace ks::games {

class HUDObjectives;

/// The start of a level: the king's lines if it is new to the player, then its medals for a few seconds.
class Briefing : public HudPart {
public:
    using HudPart::HudPart;

    void start();
    bool showsObjectives() const { return _objectives != nullptr; }
    /// From the start of a level whose king has lines until his last one is closed. The level waits for him, since a
    /// click in the pause before his first line would aim, and he would then speak over the weapon's lesson.
    bool awaitsKing() const { return _awaitingKing; }
    void unshowObjectives();

    /// The king says nothing more in a campaign level that has been won.
    bool kingMaySpeak() const;
    /// Takes the lines out of the list one by one, a click apart. The list belongs to the player.
    void speak(std::vector<Dialog>& lines, const Callback<>& onDone);

private:
    void onStartLevelDialogComplete();
    void showObjectives();

    std::shared_ptr<HUDObjectives> _objectives;
    bool _closing = false;
    bool _awaitingKing = false;
};

} // namespace ks::games
