/*
 * Fills the details popup from one share record and wires the buttons for liking, copying the link
 * and posting to social networks. The record is copied into the popup, because the button handlers
 * read its id, link and name long after init has returned.
 */
#include "classic/game2/shares/ShareInfoPopup.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/enums/DizeroCode.h"
#include "classic/game2/shares/LikeButton.h"
#include "classic/game2/shares/ShareItem.h"
#include "classic/game2/utils/SocialNetwork.h"
#include "game/Links.h"
#include "platform/host/Host.h"
#include "utils/ClassicNumberUtil.h"

#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

constexpr double THUMBNAIL_WIDTH = 135;

} // namespace

void ShareInfoPopup::init(const GameShare& details) {
    share = details;
    // The creator's name comes out of the castle code itself. If the code can't be read or holds
    // no name, the field keeps what the art has in it.
    DizeroCode code;
    if (code.fromString(share.data) && !code.playerName.empty())
        setFieldText("creator_txt", "Created by " + code.playerName);
    setFieldText("name_txt", share.name.value_or(""));
    setFieldText("date_txt", share.createdOn);
    setFieldText("link_txt", share.url);
    showCounts(share.views, "Plays");
    showCounts(share.rating, "Likes");
    showThumbnail(*this, share, THUMBNAIL_WIDTH);

    onClick("iLikeThis_btn", {this, [this] { spendLike(*this, *context().vzi, share.share_id); }});
    onClick("copyLink_btn", {this, [this] { Host::current().setClipboard(share.url); }});
    onClick("facebook_btn", {this, &ShareInfoPopup::tellFacebook});
    onClick("twitter_btn", {this, &ShareInfoPopup::tellTwitter});
}

// Time frame and noun together name the field, so "daily" and "Plays" fill dailyPlays_txt. A time
// frame absent from the counts leaves its field as it was.
void ShareInfoPopup::showCounts(const std::map<std::string, int>& counts, std::string_view noun) {
    for (const char* timeFrame : {"daily", "weekly", "monthly", "alltime"})
        if (const auto count = counts.find(timeFrame); count != counts.end())
            setFieldText(fmt::format("{}{}_txt", timeFrame, noun), utils::KPS2_NumberUtil::comma(count->second));
}

void ShareInfoPopup::tellFacebook() const {
    const Library& library = context().library();
    SocialNetwork::facebook(library, "Keepsmash 2 | Tarvex", game::Links::address(library, "game2"));
}

// The castle's own link goes into the message text, whereas the Facebook post carries the game's
// address.
void ShareInfoPopup::tellTwitter() const {
    const Library& library = context().library();
    const std::string text =
        fmt::format(R"(Check out this castle in Keepsmash 2, "{}" - {} @{} #{})", share.name.value_or(""), share.url,
                    game::Links::address(library, "twitterHandle"), game::Links::address(library, "hashtag"));
    SocialNetwork::twitter(library, text, "");
}

} // namespace ks::classic::game2
