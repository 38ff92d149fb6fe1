#pragma once

#include "platform/online/OnlineReplies.h"
#include "platform/widgets/Component.h"

#include <memory>
#include <optional>

namespace ks::inline platform {
class ImageLoader;
class Label;
class MovieClip;
class Panel;
} // namespace ks::inline platform

namespace ks::shares {

/// One tile of a list of castles, which owns it. It sends `GameEvent::PLAY` for a click on its play button and
/// `GameEvent::INFO` for any other; the payload is its `GameShare`.
class SharesListItem : public Component {
public:
    using Component::Component;

    /// Null hides the tile.
    void setShareData(const GameShare* share);
    void showLoading();

    void draw() override;

protected:
    void addChildren() override;

private:
    void clear();
    void setHovered(bool hovered);
    void onClick(MouseEvent& click);

    std::optional<GameShare> shareData;
    std::shared_ptr<Panel> panel;
    std::shared_ptr<ImageLoader> thumb;
    std::shared_ptr<Label> title;
    std::shared_ptr<Label> by;
    std::shared_ptr<Label> error;
    std::shared_ptr<MovieClip> loading;
    std::shared_ptr<MovieClip> playButton;
};

} // namespace ks::shares
