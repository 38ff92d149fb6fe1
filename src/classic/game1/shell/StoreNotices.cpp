/*
 * Shows store notices one at a time through the shared MessageTurns queue, which decides when to
 * call draw and takeDown. A notice is drawn on one PopUps layer that is added to the module on
 * demand and removed when nothing shows. The ticket, the weak pointer to the pop-up and the
 * answered flag together tell the queue what is still on screen. Closing, sleeping and waking each
 * prompt the queue to look again.
 */
#include "classic/game1/shell/StoreNotices.h"

#include "classic/game1/battle/PopUps.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tweener.h"

namespace ks::classic::game1 {

StoreNotices::StoreNotices(ContextPtr context, const std::shared_ptr<DisplayObjectContainer>& module)
    : context(std::move(context)), module(module) {}

void StoreNotices::setUp() {
    MessageBoard::setUp();
    layer = make<PopUps>(context, make<Tweener>());
    // Nothing that a notice came over hears the pointer until its fade has ended, though some of it shows beside it.
    for (const auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::MOUSE_WHEEL})
        layer->addEventListener(type, {layer, [](MouseEvent& event) { event.stopPropagation(); }});
}

void StoreNotices::coverStage() {
    // The stage's corners are converted to the layer's own coordinates, so the rectangle fits
    // however the module is placed or scaled. Its fill has zero alpha: unseen, but still hit by
    // the pointer.
    const Point topLeft = layer->globalToLocal({0, 0});
    const Point bottomRight = layer->globalToLocal({Stage::WIDTH, Stage::HEIGHT});
    Graphics& cover = layer->graphics();
    cover.clear();
    cover.beginFill(0x000000, 0);
    cover.drawRect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    cover.endFill();
}

void StoreNotices::tell(const utils::SaveUtil::Notice& notice) {
    service<utils::MessageTurns>().ask(*this, {.title = std::string(notice.title), .text = notice.text});
}

bool StoreNotices::canShow() const {
    const auto holder = module.lock();
    return awake && holder && holder->stage();
}

void StoreNotices::draw(utils::MessageTicket ticket, const utils::Message& message) {
    // The module is locked without a check here, so draw may be called only while canShow holds.
    MovieClip& popUp =
        module.lock()->addChild(layer)->showNotice(message.title, message.text, {this, &StoreNotices::handleClosed});
    coverStage();
    // After the pop-up's own button has begun its fade.
    onClick(popUp, "ok_btn", {this, [this, ticket] {
                                  answered = true;
                                  service<utils::MessageTurns>().answer(ticket);
                              }});
    shown = std::static_pointer_cast<MovieClip>(popUp.shared_from_this());
    shownTicket = ticket;
    answered = false;
}

bool StoreNotices::isDrawn(utils::MessageTicket ticket) const {
    const auto popUp = shown.lock();
    // An answered pop-up still counts as drawn while it fades, until it is destroyed.
    return shownTicket == ticket && popUp && !popUp->isDestroyed();
}

void StoreNotices::takeDown(utils::MessageTicket ticket) {
    // An answered one fades by itself.
    if (!answered && isDrawn(ticket)) {
        layer->dismissAll();
        raise();
    }
}

void StoreNotices::handleClosed() {
    raise();
    if (utils::MessageTurns* turns = utils::MessageTurns::current())
        turns->update();
}

void StoreNotices::sleep() {
    // Cleared before the queue updates, so that canShow already refuses and the notice is not
    // drawn again at once.
    awake = false;
    layer->dismissAll();
    raise();
    if (utils::MessageTurns* turns = utils::MessageTurns::current())
        turns->update();
}

void StoreNotices::wake() {
    awake = true;
    if (utils::MessageTurns* turns = utils::MessageTurns::current())
        turns->update();
}

void StoreNotices::raise() {
    const auto holder = module.lock();
    if (!holder)
        return;
    // Adding a child that is already there moves it to the top, above a screen that came later.
    if (layer->isShowing())
        holder->addChild(layer);
    else if (layer->parent())
        layer->removeFromParent();
}

} // namespace ks::classic::game1
