#pragma once

#include "games/hud/HudPart.h"

namespace ks::game {
class GameEvent;
}

namespace ks::games {

class HUDBackupSelectPanel;

/// The choice of a reinforcement, and the show that goes with its strike. The blast itself is the level's.
class Reinforcements : public HudPart {
public:
    using HudPart::HudPart;

    bool showsPanel() const { return _backupSelect != nullptr; }
    void showBackupSelect();
    void unshowBackupSelect();

    void send(Seconds flightTime);
    void land();
    /// Once a frame.
    void update();

private:
    void choose(const game::GameEvent& event);
    /// Stopped on the frame of the chosen reinforcement.
    std::shared_ptr<MovieClip> addChosen(std::string_view symbol, Point position) const;

    std::shared_ptr<HUDBackupSelectPanel> _backupSelect;
    std::shared_ptr<MovieClip> _backupAnim;
    std::shared_ptr<MovieClip> _backupProjectile;
    std::shared_ptr<MovieClip> _backupTarget;
    std::shared_ptr<MovieClip> _backupExplosion;
};

} // namespace ks::games
