#pragma once

#include "platform/widgets/Component.h"

namespace ks::inline platform {
class Label;
class MovieClip;
} // namespace ks::inline platform
namespace ks::common {
class Level;
}
namespace ks::ui {
class DialogBack;
}

namespace ks::maps {

class MapLevelScoresPanel;

/// A castle's picture and best result, and for a player who is logged in its scoreboard. It sends `GameEvent::EXIT`,
/// and `GameEvent::PLAY` with "levelName". Without a level it can only be closed.
class MapLevelDialogBox : public Component {
public:
    explicit MapLevelDialogBox(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0,
                               std::shared_ptr<common::Level> level = {})
        : Component(parent, x, y), _level(std::move(level)) {}

    /// The height is right from here on.
    void show();
    void unshow(const Callback<>& onDone = {});
    void draw() override;

protected:
    void addChildren() override;

private:
    void addThumbnail();
    void addResults();
    void handlePlay();

    std::shared_ptr<common::Level> _level;
    std::shared_ptr<ui::DialogBack> _back;
    std::shared_ptr<MovieClip> _close;
    std::shared_ptr<Label> _name;
    std::shared_ptr<Sprite> _thumb;
    /// The striped box of results, as large as the thumbnail and with its rows in the middle.
    std::shared_ptr<Sprite> _lines;
    std::shared_ptr<MapLevelScoresPanel> _scores;
    std::shared_ptr<MovieClip> _play;
};

} // namespace ks::maps
