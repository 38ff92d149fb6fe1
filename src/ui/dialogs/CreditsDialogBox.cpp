/*
 * Builds the credits inside a dialog back that is joined to the display list only by show. The
 * graphic and the close button sit in the back's holder, so they open and close with it. A click
 * on the button only sends an event, and unshow only plays the closing: removing the dialog is
 * left to its owner.
 */
#include "ui/dialogs/CreditsDialogBox.h"

#include "game/GameEvent.h"
#include "game/Links.h"
#include "platform/library/Library.h"
#include "ui/dialogs/DialogBack.h"

namespace ks::ui {
namespace {

using game::GameEvent;

constexpr Point CLOSE_TOP_RIGHT{585, 5};

} // namespace

void CreditsDialogBox::addChildren() {
    setSize(630, 415);
    back = make<DialogBack>("DialogBack600x400");
    back->setPosition((width() - back->width()) / 2, (height() - back->height()) / 2);
    graphic = back->holder().addChild(make<MovieClip>("CreditsGraphic"));
    closeButton = back->holder().addChild(Library::main().createClip("CloseBtn"));
    closeButton->setName("close_btn");
    closeButton->addEventListener(MouseEvent::CLICK, {this, [this] { dispatchEvent(GameEvent(GameEvent::EXIT)); }});

    const auto link = [this](const char* logo, const char* address) {
        graphic->clip(logo)->addEventListener(MouseEvent::CLICK,
                                              {this, [address] { game::Links::open(Library::main(), address); }});
    };
    link("studioLogo", "studio");
    link("twitterLogo", "studioNews");
}

void CreditsDialogBox::show() {
    addChild(back)->openAudibly();
}

void CreditsDialogBox::unshow(const Callback<>& onDone) {
    back->closeAudibly(onDone);
}

void CreditsDialogBox::setFrame(int page) {
    graphic->gotoAndStop(page);
}

void CreditsDialogBox::draw() {
    // Fixes the right edge, whatever the button's width: one 40 wide starts at 545.
    closeButton->setPosition(CLOSE_TOP_RIGHT - Point{closeButton->width(), 0});
}

} // namespace ks::ui
