/*
 * Builds a browser tile out of library art, fills in its texts and picture, and turns clicks on
 * its four buttons into two actions that receive the share id. The picture loading is a free
 * function, so that the details popup can use it at another width.
 */
#include "classic/game2/shares/ShareItem.h"

#include "platform/display/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/ImageLoader.h"
#include "utils/ClassicNumberUtil.h"

#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

constexpr double THUMBNAIL_WIDTH = 97;
// Width over height: a tile's picture, 97 wide, comes out about 64.7 high, and one 135 wide comes
// out 90 high.
constexpr double THUMBNAIL_ASPECT = 135.0 / 90;

// A time frame without an entry counts as zero. Zero gives "0 plays" and one gives "1 play".
std::string countText(const std::map<std::string, int>& counts, const std::string& timeFrame, std::string_view noun) {
    const int count = counts.contains(timeFrame) ? counts.at(timeFrame) : 0;
    return fmt::format("{} {}{}", utils::KPS2_NumberUtil::comma(count), noun, count == 1 ? "" : "s");
}

} // namespace

void showThumbnail(MovieClip& clip, const GameShare& share, double width) {
    const auto loader = clip.clip("thumb_mc")->addChild(make<ImageLoader>());
    loader->setSize(width, width / THUMBNAIL_ASPECT);
    loader->load(share.thumb_url.value_or(""));
}

void ShareItem::init(Library& library, const GameShare& share, const std::optional<std::string>& timeFrame,
                     const Actions& actions, bool leftArt) {
    const auto art = addChild(library.createClip(leftArt ? "ShareItemL" : "ShareItemR"));
    art->setFieldText("name_txt", share.name.value_or(""));
    art->setFieldText("plays_txt", timeFrame ? countText(share.views, *timeFrame, "play") : "");
    art->setFieldText("likes_txt", timeFrame ? countText(share.rating, *timeFrame, "like") : "");
    art->child("share_btn")->setVisible(!timeFrame);
    showThumbnail(*art, share, THUMBNAIL_WIDTH);

    // The action and the id are copied into the listener, since clicks come after init's
    // references are gone.
    const auto wire = [&](std::string_view button, const Callback<const std::string&>& action) {
        art->child(button)->addEventListener(MouseEvent::CLICK, {this, [action, id = share.share_id] { action(id); }});
    };
    wire("thumb_btn", actions.play);
    wire("name_btn", actions.play);
    wire("info_btn", actions.showInfo);
    wire("share_btn", actions.showInfo);
}

} // namespace ks::classic::game2
