/*
 * Shows one share's name with its picture below. Setting a share fills the children and asks for a
 * redraw, which then places the picture.
 */
#include "shares/ShareDialogBox.h"

#include "platform/online/OnlineReplies.h"
#include "platform/widgets/ImageLoader.h"
#include "platform/widgets/Label.h"

namespace ks::shares {
namespace {

constexpr double MARGIN = 5;

} // namespace

void ShareDialogBox::init() {
    Window::init();
    setHasCloseButton(true);
    castleName = make<Label>(this, MARGIN, MARGIN);
    castleName->setFontSize(20);
    thumb = make<ImageLoader>(this, MARGIN);
}

void ShareDialogBox::setShareData(const GameShare& share) {
    if (share.name)
        castleName->setText(*share.name);
    // Drops the former picture first, so that a share without one does not show it.
    thumb->unload();
    if (share.thumb_url)
        thumb->load(*share.thumb_url);
    invalidate();
}

void ShareDialogBox::draw() {
    Window::draw();
    // The label's height depends on its text, so the picture's place is worked out on each draw.
    thumb->setY(castleName->y() + castleName->height() + MARGIN);
    thumb->setSize(width() / 2 - 2 * MARGIN, height());
}

} // namespace ks::shares
