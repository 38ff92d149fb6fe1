#pragma once

#include "platform/online/OnlineReplies.h"
#include "platform/widgets/Component.h"

namespace ks::inline platform {
class ImageLoader;
class Label;
} // namespace ks::inline platform

namespace ks::maps {

/// One row of a scoreboard. The player's own is highlighted.
class Score : public Component {
public:
    static constexpr double WIDTH = 350;

    /// Places count from 1.
    explicit Score(DisplayObjectContainer* parent = nullptr, int place = 0, OnlineScore entry = {})
        : Component(parent), _index(place), entry(std::move(entry)) {}

    void draw() override;

protected:
    void addChildren() override;

private:
    int _index;
    OnlineScore entry;
    std::shared_ptr<Label> _indexLabel;
    std::shared_ptr<ImageLoader> _avatar;
    std::shared_ptr<Label> _nameLabel;
    std::shared_ptr<Label> _scoreLabel;
};

} // namespace ks::maps
