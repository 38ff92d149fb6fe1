/*
 * Runs the castle browser. The chosen time frame and metric select a list, which is kept for later
 * visits together with its pages and scroll position. Showing a list that has no castles yet
 * requests its first page, and its footer button requests further ones. Replies go to the current
 * list, so a loading flag holds back tab changes and more requests in the meantime. Playing a
 * castle ends in an announced event that carries its code.
 */
#include "classic/game2/shares/ShareUI.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/Popups.h"
#include "classic/game2/shares/ShareInfoPopup.h"
#include "classic/game2/shares/ShareItemList.h"
#include "platform/display/InputEvents.h"
#include "platform/online/OnlineService.h"
#include "platform/widgets/ScrollBar.h"
#include "utils/ClassicNumberUtil.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

constexpr std::string_view MY_CASTLES = "my_castles", LATEST = "latest";

// A choice string does several jobs: it is a frame label in the tab art, part of the key of the
// kept lists and, for the ranked tabs, an argument to the service. Changing one means changing
// them all.
constexpr struct Tab {
    std::string_view button, choice;
} TIME_FRAMES[] = {{"myDizeros_btn", MY_CASTLES},
                   {"latest_btn", LATEST},
                   {"today_btn", "daily"},
                   {"thisWeek_btn", "weekly"},
                   {"allTime_btn", "alltime"}},
  METRICS[] = {{"mostLikes_btn", "mostrated"}, {"mostPlays_btn", "mostviewed"}};

constexpr double LIST_TOP = 80, VIEW_HEIGHT = 400, LIST_MARGIN = 50;
constexpr double WHEEL_STEP = 5;
constexpr Millis LOGIN_SETTLING = 500;

} // namespace

ShareUI::ShareUI(std::shared_ptr<GameContext> context, std::shared_ptr<Popups> popups, Memory& memory)
    : Screen(std::move(context), "ShareUI"), popups(std::move(popups)), memory(memory) {}

void ShareUI::init(bool fromBuilder) {
    // The steps below and the handlers they wire use the service without testing for it, so set-up
    // stops here when there is none.
    if (!context().vzi)
        return;
    for (const Tab& tab : TIME_FRAMES)
        onClick(tab.button, {this, [this, tab] { choose(memory.savedTimeFrame, tab.choice); }});
    for (const Tab& tab : METRICS)
        onClick(tab.button, {this, [this, tab] { choose(memory.savedMetric, tab.choice); }});
    onClick("back_btn", {this, [this] { announce(KPS2Event::GOTO_MAIN_MENU); }});
    onClick("playRandom_btn", {this, &ShareUI::playRandom});
    addEventListener(MouseEvent::MOUSE_WHEEL, {this, &ShareUI::onWheel});

    listHolder = clip("view_mc.list_mc");
    scrollBar = make<ScrollBar>(clip("scrollBar_mc").get(), 0, 0, Callback<>{this, &ShareUI::onScroll});
    scrollBar->setHeight(VIEW_HEIGHT);
    scrollBar->setPageSize(VIEW_HEIGHT);
    scrollBar->setLineSize(WHEEL_STEP);

    if (fromBuilder)
        memory.savedTimeFrame = LATEST;
    showList();
}

// The metric matters just for the daily, weekly and all-time tabs. The other two have one order,
// so their metric buttons are hidden.
bool ShareUI::isRanked() const {
    return memory.savedTimeFrame != MY_CASTLES && memory.savedTimeFrame != LATEST;
}

// Refused while a reply is awaited, because onPage adds to whichever list is current and a switch
// would put the page in the wrong one.
void ShareUI::choose(std::string& setting, std::string_view choice) {
    if (isLoading || setting == choice)
        return;
    setting = choice;
    showList();
}

void ShareUI::showList() {
    for (const char* control : {"mostLikes_btn", "mostPlays_btn", "mostLikes_txt", "mostPlays_txt", "metrics_mc"})
        child(control)->setVisible(isRanked());
    clip("timeframes_mc")->gotoAndStop(memory.savedTimeFrame);
    clip("metrics_mc")->gotoAndStop(memory.savedMetric);

    // Daily by likes is kept under "dailymostrated", while the latest castles need no metric and
    // use "latest" alone. Unranked lists have no time frame of their own to count by, so their
    // tiles show all-time figures.
    auto& list = itemLists[memory.savedTimeFrame + (isRanked() ? memory.savedMetric : "")];
    if (!list)
        list = make<ShareItemList>(
            context().library(), isRanked() ? memory.savedTimeFrame : "alltime",
            ShareItem::Actions{.play = {this, &ShareUI::playGameShare}, .showInfo = {this, &ShareUI::showInfoPanel}},
            Callback<>{this, &ShareUI::loadGameShares});
    // This takes the old list off the screen but doesn't destroy it, as itemLists still holds it.
    listHolder->removeChildren();
    curItemList = listHolder->addChild(list);
    // Page 1 is still due if nothing has arrived yet, which also covers a request that failed
    // earlier or was refused for want of a login. Lists with castles reappear without a request.
    if (list->page() == 1)
        loadGameShares();
    showTotal();
    updateScrollBar();
}

void ShareUI::showTotal() {
    using Numbers = utils::KPS2_NumberUtil;
    setFieldText("total_txt",
                 fmt::format("{} of {}", Numbers::comma(curItemList->count()), Numbers::comma(curItemList->total)));
}

void ShareUI::loadGameShares() {
    if (isLoading)
        return;
    // Set before the request goes out. Were a reply to come within the call, setting the flag
    // afterwards would leave the browser locked.
    isLoading = true;
    curItemList->showLoadProgress();
    const OnlineService::Answer<GameShareListReply> answer{this, &ShareUI::onPage};
    OnlineService& vzi = *context().vzi;
    if (isRanked())
        vzi.retrieveGameShares(memory.savedTimeFrame, memory.savedMetric, answer, curItemList->page());
    else if (memory.savedTimeFrame == LATEST)
        vzi.retrieveLatestGameShares(answer, curItemList->page());
    else
        vzi.retrieveUserGameShares(answer, "shares", curItemList->page());
}

// After a failure the footer offers the same page again, except on the player's own castles
// without a login, where logging in is offered instead.
void ShareUI::onPage(const GameShareListReply& reply) {
    isLoading = false;
    if (!reply.success) {
        if (memory.savedTimeFrame == MY_CASTLES && !context().vzi->isLoggedIn())
            return offerLogin();
        return curItemList->unshowLoadProgress();
    }
    curItemList->addPage(reply.list);
    curItemList->total = std::max(reply.total, 0);
    // Has to follow addPage, which chooses a footer too: for an empty page it hides all three, and
    // the player would see a blank list.
    if (curItemList->total == 0)
        curItemList->showNoDizeros();
    showTotal();
    updateScrollBar();
}

void ShareUI::offerLogin() {
    popups->showYesNoPopup("You must be logged in to view your castles. Would you like to log in now?",
                           {this, &ShareUI::logIn}, {curItemList, &ShareItemList::showNoDizeros});
}

// The service's own view is raised first so that its login isn't covered. The loading flag stays
// set until onLogin, which keeps the tabs from changing meanwhile.
void ShareUI::logIn() {
    if (const auto panel = context().vzi->view())
        panel->bringToFront();
    isLoading = true;
    context().vzi->showLogin({this, &ShareUI::onLogin});
}

// The flag is cleared whatever the outcome. After a successful login, showList runs half a second
// later, finds the list still at page 1 and requests the player's castles again.
void ShareUI::onLogin(const LoginReply& reply) {
    isLoading = false;
    if (reply.success && reply.loggedIn)
        context().caller().addCall(LOGIN_SETTLING, {this, &ShareUI::showList});
}

void ShareUI::playGameShare(const std::string& shareID) {
    if (isLoading)
        return;
    isLoading = true;
    context().vzi->retrieveGameShare(shareID, {this, &ShareUI::onDizeroToPlay});
    popups->showLoadingPopup("Loading castle to play...");
}

void ShareUI::playRandom() {
    context().vzi->retrieveRandomGameShare({this, &ShareUI::onDizeroToPlay});
    popups->showLoadingPopup("Choosing a random castle to play...");
}

// Answers both a castle picked from a list and a random one.
void ShareUI::onDizeroToPlay(const GameShareReply& reply) {
    isLoading = false;
    if (reply.success)
        startDizero(reply.share);
    else
        popups->showOKPopup("An error occured loading that castle. Please try choosing another castle to play.");
}

// Castles started from a list, at random or from the details popup all pass through here, so a
// play is counted in one place, before the event that leaves for the game.
void ShareUI::startDizero(const GameShare& share) {
    context().vzi->incGameShareView(share.share_id);
    announce(KPS2Event::GOTO_GAME,
             {.dizeroName = share.name.value_or(""), .dizeroCode = share.data, .shareID = share.share_id});
}

void ShareUI::showInfoPanel(const std::string& shareID) {
    if (isLoading)
        return;
    isLoading = true;
    context().vzi->retrieveGameShare(shareID, {this, &ShareUI::onDetails});
    popups->showLoadingPopup("Retrieving Dizero Info...");
}

void ShareUI::onDetails(const GameShareReply& reply) {
    isLoading = false;
    // The loading popup goes away on success and failure alike; after a failure the player is
    // simply back at the list.
    popups->unshowPopup();
    if (!reply.success)
        return;
    const auto details = make<ShareInfoPopup>(shared(&context()));
    details->init(reply.share);
    const auto popup = popups->createPopup(details);
    // The share is copied into the handler, because the reply is a reference that the popup
    // outlives.
    popup->setButtonCallback("play_btn", {this, [this, share = reply.share] { startDizero(share); }}, false);
    popup->setButtonCallback("close_btn");
    popup->show();
}

// Content 600 high with its margin of 50 overshoots the 400 high view by 250. Content of 350 or
// less gives 0, which disables the bar.
double ShareUI::scrollRange() const {
    return std::max(0.0, listHolder->height() + LIST_MARGIN - VIEW_HEIGHT);
}

// The range is set before the value, so the list's stored position is applied to its own range and
// not to that of the list shown before. onScroll then moves the holder to match.
void ShareUI::updateScrollBar() {
    scrollBar->setRange(0, scrollRange());
    scrollBar->setValue(curItemList->scrollPosition);
    scrollBar->setEnabled(scrollRange() > 0);
    onScroll();
}

// Scrolling down moves the holder up: a value of 30 puts it at 50 instead of 80. The position is
// stored in the list, so switching tabs and back returns to it.
void ShareUI::onScroll() {
    curItemList->scrollPosition = scrollBar->value();
    listHolder->setY(LIST_TOP - scrollBar->value());
}

// A positive delta scrolls towards the top: 3 notches take 15 off the value.
void ShareUI::onWheel(const MouseEvent& event) {
    scrollBar->scrollTo(scrollBar->value() - WHEEL_STEP * event.delta);
}

} // namespace ks::classic::game2
