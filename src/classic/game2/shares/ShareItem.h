#pragma once

#include "platform/display/Sprite.h"
#include "platform/online/OnlineReplies.h"

#include <optional>
#include <string>

namespace ks::inline platform {
class Library;
class MovieClip;
} // namespace ks::inline platform

namespace ks::classic::game2 {

/// Loads a shared castle's picture into a clip's `thumb_mc`, at that width.
void showThumbnail(MovieClip& clip, const GameShare& share, double width);

/// One castle in a list of the browser, which owns it.
class ShareItem : public Sprite {
public:
    static constexpr double WIDTH = 365, HEIGHT = 82;

    /// Each is given the castle's share id.
    struct Actions {
        Callback<const std::string&> play, showInfo;
    };

    /// Shows the plays and likes of the time frame; without one, a share button instead.
    void init(Library& library, const GameShare& share, const std::optional<std::string>& timeFrame,
              const Actions& actions, bool leftArt = true);
};

} // namespace ks::classic::game2
