/*
 * Keeps a stretched plate just below a caption by running follow() once at set-up and then at the
 * end of each frame. That one method finds the caption's parent, puts the plate in the right place
 * among its children, copies the caption's look and bounds, and destroys the plate when the
 * caption is gone or has no parent.
 */
#include "ui/clips/CaptionPlate.h"

#include "platform/core/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"

namespace ks::ui {

CaptionPlate::CaptionPlate(const std::shared_ptr<Label>& caption, Point margin)
    : SlicedClip("CaptionPlate"), _caption(caption), _margin(margin) {}

void CaptionPlate::setUp() {
    SlicedClip::setUp();
    setMouseEnabled(false);
    setMouseChildren(false);
    // After the games have moved their captions and the widgets have drawn them anew.
    Runtime::current().addFrameListener({this, &CaptionPlate::follow}, Runtime::FrameStage::Finish);
    follow();
}

void CaptionPlate::tearDown() {
    Runtime::current().removeFrameListener({this, &CaptionPlate::follow}, Runtime::FrameStage::Finish);
    SlicedClip::tearDown();
}

void CaptionPlate::follow() {
    // The plate holds its caption weakly, so it does not keep it alive.
    const auto caption = _caption.lock();
    DisplayObjectContainer* holder = caption ? caption->parent() : nullptr;
    if (!holder || caption->isDestroyed()) {
        removeFromParent();
        return destroy();
    }
    const int under = holder->getChildIndex(caption.get());
    // Moving the plate up from below the caption shifts the caption down by one, hence `under -
    // 1`: with the plate at 1 and the caption at 4 it goes to 3. From above, say 5 with the
    // caption at 2, it takes 2 and pushes the caption to 3.
    if (parent() != holder)
        holder->addChildAt(shared(this), under);
    else if (const int place = holder->getChildIndex(this); place + 1 != under)
        holder->setChildIndex(this, place < under ? under - 1 : under);
    // Measured in the parent's coordinates, which are also the plate's own.
    const Rectangle bounds = caption->getBounds(holder);
    setVisible(caption->visible() && !caption->text().empty() && !bounds.isEmpty());
    setAlpha(caption->alpha());
    const Rectangle box = bounds.inflated(_margin.x, _margin.y);
    setPosition(box.topLeft());
    setSize(box.width, box.height);
}

std::shared_ptr<CaptionPlate> underlay(const std::shared_ptr<Label>& caption, Point margin) {
    return make<CaptionPlate>(caption, margin);
}

} // namespace ks::ui
