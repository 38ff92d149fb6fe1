#pragma once

#include "platform/widgets/Component.h"

namespace ks::inline platform {
class MovieClip;
}

namespace ks::ui {

/// The portrait of a rank of the campaign, in a frame of 90 by 81.
class RankIcon : public Component {
public:
    explicit RankIcon(DisplayObjectContainer* parent = nullptr, int level = 0) : Component(parent), _level(level) {}

    int level() const { return _level; }
    void setLevel(int level);
    /// Null until one could be made. A rank without a portrait is warned of, and the old one stays.
    const std::shared_ptr<MovieClip>& thumbnail() const { return _thumbnail; }
    void draw() override;

protected:
    void addChildren() override;

private:
    int _level;
    std::shared_ptr<MovieClip> _frame;
    std::shared_ptr<MovieClip> _thumbnail;
};

} // namespace ks::ui
