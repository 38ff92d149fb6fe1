#pragma once

#include "games/hud/panels/HudPanel.h"

#include <vector>

namespace ks::common {
class Level;
}

namespace ks::games {

class Objective;
class Player;

/// One medal's line: its text, and a slot into which the coin drops.
class HUDObjective : public Component {
public:
    HUDObjective(DisplayObjectContainer* parent, std::string description)
        : Component(parent), _description(std::move(description)) {}

    bool completed() const { return _coin->visible(); }
    void showCompleted(bool animate = true);
    void showUncompleted() { _coin->setVisible(false); }
    /// From now on the coin comes and goes with the objective.
    void listenForCompletion(Objective& objective);

protected:
    void addChildren() override;

private:
    std::string _description;
    std::shared_ptr<MovieClip> _coin;
};

/// A line for each of the player's objectives, one under the other. Medals of earlier plays have their coins.
class ObjectiveList : public Component {
public:
    /// Only the campaign has a `level`.
    ObjectiveList(DisplayObjectContainer* parent, const Player& player, const common::Level* level)
        : Component(parent), _player(player), _level(level) {}

    std::vector<std::shared_ptr<HUDObjective>> lines;

protected:
    void addChildren() override;

private:
    // Read only while the list is made.
    const Player& _player;
    const common::Level* _level;
};

/// The level's name over its medals, which follow the play. It is shown at the start, and as the medals menu.
class HUDObjectives : public HudPanel {
public:
    HUDObjectives(DisplayObjectContainer* parent, const Player& player, const common::Level* level,
                  Callback<> onClose = {})
        : HudPanel(parent), _player(player), _level(level), _closeCallback(std::move(onClose)) {}

    void show() { _back->openAudibly(); }
    void unshow(const Callback<>& onDone = {}) { _back->closeAudibly(onDone); }
    bool showClose() const { return _close->visible(); }
    void setShowClose(bool shown) { _close->setVisible(shown); }

protected:
    void addChildren() override;

private:
    // Read only while the panel is made.
    const Player& _player;
    const common::Level* _level;

    Callback<> _closeCallback;
    std::shared_ptr<ui::DialogBack> _back;
    std::shared_ptr<MovieClip> _close;
};

} // namespace ks::games
