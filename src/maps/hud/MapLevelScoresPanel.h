#pragma once

#include "platform/widgets/Component.h"

namespace ks::inline platform {
class Label;
class VBox;
struct ScoresReply;
} // namespace ks::inline platform
namespace ks::common {
class Level;
}

namespace ks::maps {

/// A level's three best scores from the online service: those of the player's friends, or for a guest the week's.
class MapLevelScoresPanel : public Component {
public:
    explicit MapLevelScoresPanel(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0,
                                 std::shared_ptr<common::Level> level = {})
        : Component(parent, x, y), _level(std::move(level)) {}

    /// Does nothing without the service. `onLoaded` is called after the answer, whether or not it is good.
    void loadScores(const Callback<>& onLoaded = {});
    void draw() override;

protected:
    void addChildren() override;

private:
    void handleScores(const ScoresReply& reply);

    std::shared_ptr<common::Level> _level;
    std::shared_ptr<Label> _name;
    std::shared_ptr<VBox> _vBox;
    std::shared_ptr<Label> _message;
    Callback<> _onLoadCallback;
};

} // namespace ks::maps
