/*
 * Shows one share as a tile with picture, title and author, or a loading animation while its data
 * is awaited. `clear` is the common ground state: both a new share and the loading display start
 * from it and then switch on what they need. The held share decides whether the tile reacts to
 * hovering and clicks. Layout happens in `draw`, from the bottom edge upwards.
 */
#include "shares/SharesListItem.h"

#include "game/GameEvent.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/ImageLoader.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"

namespace ks::shares {
namespace {

using game::GameEvent;

constexpr double MARGIN = 5;
constexpr double NAME_SIZE = 12;
const GlowFilter PLAY_GLOW{.color = 0xFFFFFF, .blurX = 2, .blurY = 2};

} // namespace

void SharesListItem::addChildren() {
    setSize(145, 140);
    panel = make<Panel>(this);
    panel->setShadow(false);
    thumb = make<ImageLoader>(panel.get(), MARGIN, MARGIN);
    title = make<Label>(panel.get(), MARGIN);
    title->setFontSize(NAME_SIZE);
    title->setBold(true);
    by = make<Label>(panel.get(), MARGIN);
    by->setFontSize(NAME_SIZE);
    error = make<Label>(panel.get(), 0, 0, "NEW DIZERO");
    loading = addChild(make<MovieClip>("LoadingAnim"));
    playButton = addChild(make<MovieClip>("SharesPlayBtn"));
    playButton->setName("play_btn");

    // A picture that cannot be loaded is replaced by the text label, which stays up until the next
    // `clear`.
    thumb->addEventListener(ImageLoader::FAILED, {this, [this] { error->setVisible(true); }});
    playButton->addEventListener(MouseEvent::ROLL_OVER, {this, [this] { playButton->setFilters({PLAY_GLOW}); }});
    playButton->addEventListener(MouseEvent::ROLL_OUT, {this, [this] { playButton->setFilters({}); }});
    // A tile without a share, such as one still loading, shows neither outline nor play button.
    addEventListener(MouseEvent::ROLL_OVER, {this, [this] { setHovered(shareData.has_value()); }});
    addEventListener(MouseEvent::ROLL_OUT, {this, [this] { setHovered(false); }});
    addEventListener(MouseEvent::CLICK, {this, &SharesListItem::onClick});
    // Comes last because it touches nearly all the children made above.
    clear();
}

void SharesListItem::clear() {
    shareData.reset();
    thumb->unload();
    title->setText("");
    by->setText("");
    error->setVisible(false);
    loading->setVisible(false);
    setHovered(false);
    setButtonMode(false);
    invalidate();
}

void SharesListItem::setShareData(const GameShare* share) {
    // The list panel hands over the share again on every draw. Returning here keeps the picture
    // from being loaded anew and the hover state from being reset.
    if (share && shareData && share->share_id == shareData->share_id)
        return;
    // Also forgets the held share, so that a tile hidden by null does not take the early return
    // when the same share comes back.
    clear();
    setVisible(share != nullptr);
    if (!share)
        return;
    // Keeps a copy, so the tile does not depend on the caller's storage, which may move as more
    // shares arrive.
    shareData = *share;
    setButtonMode(true);
    if (share->thumb_url)
        thumb->load(*share->thumb_url);
    title->setText(share->name.value_or(""));
    if (!share->username.empty())
        by->setText("by " + share->username);
}

void SharesListItem::showLoading() {
    clear();
    setVisible(true);
    loading->setVisible(true);
}

void SharesListItem::setHovered(bool hovered) {
    panel->setOutline(hovered);
    playButton->setVisible(hovered);
}

void SharesListItem::onClick(MouseEvent& click) {
    if (shareData) {
        // The target is the innermost object clicked, which may be a part inside the button's
        // clip, hence the test for containment.
        const bool play = playButton->contains(click.targetAs<DisplayObject>());
        dispatchEvent(GameEvent(play ? GameEvent::PLAY : GameEvent::INFO, {}, *shareData));
    }
}

void SharesListItem::draw() {
    panel->setSize(width(), height());
    by->setY(height() - MARGIN - by->height());
    // The title rests on the author line, whose place was set just before, and the picture takes
    // the height left above the title.
    title->setY(by->y() - title->height());
    const Rectangle picture{MARGIN, MARGIN, width() - 2 * MARGIN, title->y() - MARGIN};
    thumb->setSize(picture.width, picture.height);
    error->move(picture.centre().x - error->width() / 2, picture.centre().y - error->height() / 2);
    loading->setPosition(width() / 2, height() / 2);
    // Tucks the button into the picture's lower right corner, a margin away from both edges.
    playButton->setPosition(picture.bottomRight() - Point{playButton->width() + MARGIN, playButton->height() + MARGIN});
}

} // namespace ks::shares
