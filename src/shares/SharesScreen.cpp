/*
 * Runs the browsing of shared castles: a side panel chooses a listing, a list panel shows its
 * pages, and a dialog shows the details of one share. List panels are made on first use and kept
 * by listing, so going back to one finds its page and its loaded shares again. Their requests come
 * back here and are passed to the matching call of the online service. A click on play unpacks the
 * share's code and sends the castle on as this screen's own event.
 */
#include "shares/SharesScreen.h"

#include "common/Global.h"
#include "engine/common/PackedBundle.h"
#include "game/GameEvent.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PushButton.h"
#include "shares/ShareDialogBox.h"
#include "shares/SharesSidePanel.h"

namespace ks::shares {
namespace {

using common::Global;
using game::GameEvent;

constexpr double SPACING = 10;
constexpr double LIST_SHARE_OF_WIDTH = 0.75;
constexpr double SIDE_GAP = 15;
constexpr double SIDE_SHORTFALL = 125;
/// Keeps the side panel from under the shell's control bar.
constexpr double CONTROL_BAR_WIDTH = 28;
constexpr Rgb LIGHT_TEXT = 0xFFFFFF;

/// Null for a code that holds no castle. The names are the service's, since anyone can write any into a code.
engine::BundlePtr castleOf(const GameShare& share) {
    // Unpacking throws on a code it cannot read. That and a missing "data" part both end as null,
    // so `play` has one failure to handle.
    try {
        const engine::BundlePtr scene = engine::unpackBundle(share.data)->getBundle("data");
        return scene ? engine::makeBundle(
                           {{"name", share.name.value_or("")}, {"player", share.username}, {"data", scene}})
                     : nullptr;
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace

void SharesScreen::init() {
    // One global callback serves the resizing, and `tearDown` empties it so that it does not
    // outlive the screen.
    Global::onResize() = {this, &SharesScreen::handleResize};
    panel = make<Panel>(this);
    panel->setColor(0x666666);
    title = make<Label>(this, SPACING, SPACING, "THE DADIVU'R AVODOZ");
    title->setFontSize(20);
    title->setTextColor(LIGHT_TEXT);
    prev = addButton("< PREV", {this, [this] { turnPage(&SharesListPanel::prevPage); }});
    page = make<Label>(this, 0, 0, " ");
    page->setTextColor(LIGHT_TEXT);
    next = addButton("NEXT >", {this, [this] { turnPage(&SharesListPanel::nextPage); }});
    back = addButton("EXIT TO MENU", {this, [this] { dispatchEvent(GameEvent(GameEvent::BACK)); }});

    side = make<SharesSidePanel>(this);
    dialogBox = make<ShareDialogBox>(this);
    dialogBox->setVisible(false);
    dialogBox->addEventListener(Event::CLOSE, {this, [this] { dialogBox->setVisible(false); }});

    // Selected before the listener is attached; the first list is shown by the direct call below.
    // That call comes last because it lays out all the children.
    side->setSelected({"mostviewed", "weekly"});
    side->addEventListener(Event::SELECT, {this, [this] { showSharesListPanel(side->selected()); }});
    showSharesListPanel(side->selected());
}

void SharesScreen::tearDown() {
    Global::onResize() = {};
    // Only the current list is a child of the screen. The others were taken off the display and
    // would not be reached through it, so each is destroyed here.
    for (auto& [listing, list] : lists)
        list->destroy();
    Sprite::tearDown();
}

std::shared_ptr<PushButton> SharesScreen::addButton(std::string label, Callback<> onClick) {
    const auto button = make<PushButton>(this, 0, 0, std::move(label), std::move(onClick));
    button->setAutoWidth(true);
    // Drawn at once, since the layout reads the button's size to place it.
    button->draw();
    return button;
}

void SharesScreen::loadShares(const Listing& listing, const SharesListPanel::Answer& answer, int onlinePage) {
    const auto& [category, subCategory] = listing;
    // Without a service the answer is an empty success, which the list panel takes as the end of
    // the listing and shows as its empty notice. It is sent through a timer so that it arrives
    // after the request has returned, as an online answer would.
    if (OnlineService* service = Global::vzi().get(); !service)
        Runtime::current().setTimeout(0, {this, [answer] { answer({{.success = true}}); }});
    else if (category == "mostviewed" || category == "mostrated")
        service->retrieveGameShares(subCategory, category, answer, onlinePage);
    else if (category == "latest")
        service->retrieveLatestGameShares(answer, onlinePage);
    else if (category == "user")
        service->retrieveUserGameShares(answer, subCategory, onlinePage);
    else if (category == "friends")
        service->retrieveFriendGameShares(answer, subCategory, onlinePage);
}

void SharesScreen::showSharesListPanel(const Listing& listing) {
    // Takes the former list off the display only; `lists` still holds it.
    if (curList)
        curList->removeFromParent();
    // The lookup adds an empty entry for a new listing, and the reference lets the assignment
    // below fill it.
    std::shared_ptr<SharesListPanel>& list = lists[listing];
    if (!list) {
        list = make<SharesListPanel>(nullptr, listing, SharesListPanel::LoadHandler{this, &SharesScreen::loadShares});
        list->addEventListener(Event::COMPLETE, {this, &SharesScreen::showPage});
        list->addEventListener(GameEvent::INFO, {this, &SharesScreen::showDetails});
        list->addEventListener(GameEvent::PLAY, {this, &SharesScreen::play});
    }
    curList = addChild(list);
    // The list was just added on top of the other children and would cover an open dialog.
    dialogBox->bringToFront();
    // A list that was off the display has missed any resizing since, and a new one has no size
    // yet. The layout also updates the page buttons.
    handleResize();
}

void SharesScreen::turnPage(void (SharesListPanel::*turn)()) {
    (*curList.*turn)();
    showPage();
}

// Reads from the current list, so the end of a hidden list being found does no harm. Until the end
// is known, `maxPage` is the largest int and the next button stays enabled. An empty listing has
// page 0 of 0, which disables both buttons.
void SharesScreen::showPage() {
    prev->setEnabled(curList->page() > 1);
    next->setEnabled(curList->page() < curList->maxPage());
    page->setText("Page " + std::to_string(curList->page()));
    page->move(curList->x() + (curList->width() - page->width()) / 2, prev->y());
}

void SharesScreen::showDetails(GameEvent& event) {
    dialogBox->setShareData(*event.payloadAs<GameShare>());
    dialogBox->setVisible(true);
}

// The event from the tile carries a `GameShare`, while the one sent on carries the unpacked
// castle. If there is none, the player gets a message and stays on this screen.
void SharesScreen::play(GameEvent& event) {
    const engine::BundlePtr castle = castleOf(*event.payloadAs<GameShare>());
    if (castle)
        dispatchEvent(GameEvent(GameEvent::PLAY, {}, castle));
    else
        Global::showOk("This dizero could not be read.");
}

// For a window of 800 by 600 the list ends at 600, the side panel starts at 615 and is 800 - 615 -
// 10 - 28 = 147 wide.
void SharesScreen::handleResize() {
    const double width = Global::WIDTH();
    const double height = Global::HEIGHT();
    const Point corner{SPACING, title->y() + title->height() + SPACING};
    const double listRight = LIST_SHARE_OF_WIDTH * width;
    const double buttonsTop = height - SPACING - next->height();

    panel->setSize(width, height);
    curList->setPosition(corner);
    // The list fills the space between the title and the row of buttons, with a gap on either
    // side.
    curList->setSize(listRight - corner.x, buttonsTop - SPACING - corner.y);
    prev->move(corner.x, buttonsTop);
    next->move(listRight - next->width(), buttonsTop);
    back->move(width - SPACING - back->width(), buttonsTop);
    // Must follow the placing of the list and the previous button, because the page label is
    // centred on the one and level with the other.
    showPage();
    side->move(listRight + SIDE_GAP, corner.y);
    // Uses the position set on the line before.
    side->setSize(width - side->x() - SPACING - CONTROL_BAR_WIDTH, height - SIDE_SHORTFALL);
    dialogBox->setSize(0.5 * width, 0.75 * height);
    // Centred by its new size, so the resizing has to come first.
    dialogBox->move((width - dialogBox->width()) / 2, (height - dialogBox->height()) / 2);
}

} // namespace ks::shares
