/*
 * Pages through one listing, keeping every share received and mapping the shown page onto a fixed
 * set of tiles. Turning forward requests another online page when the tiles would run past what
 * has been asked for. Answers append to the list and trigger a redraw, and a short answer fixes
 * the last page. The tiles are reused for each page, so `draw` assigns their shares again.
 */
#include "shares/SharesListPanel.h"

#include "debug/Debug.h"
#include "game/GameEvent.h"
#include "platform/widgets/Label.h"
#include "shares/SharesListItem.h"

namespace ks::shares {
namespace {

using game::GameEvent;

constexpr int COLUMNS = 4;
constexpr int ROWS = 3;
constexpr int TILES = COLUMNS * ROWS;
constexpr double SPACING = 10;

} // namespace

SharesListPanel::SharesListPanel(DisplayObjectContainer* parent, Listing listing, LoadHandler loadHandler)
    : Component(parent), listing(std::move(listing)), loadHandler(std::move(loadHandler)) {}

void SharesListPanel::addChildren() {
    requestMore();
    const Callback<GameEvent&> passOn{this, [this](GameEvent& event) { dispatchEvent(event); }};
    for (int index = 0; index < TILES; ++index) {
        const auto& item = items.emplace_back(make<SharesListItem>(this));
        item->addEventListener(GameEvent::INFO, passOn);
        item->addEventListener(GameEvent::PLAY, passOn);
    }
    emptyNotice = make<Label>(this, 0, 0, "No Dizeros");
    emptyNotice->setTextColor(0xFFFFFF);
}

void SharesListPanel::requestMore() {
    // Once the end is known, further requests would bring nothing.
    if (lastPage != OPEN_END)
        return;
    ++numLoading;
    loadHandler(listing, {this, &SharesListPanel::onAnswer}, ++pagesRequested);
}

void SharesListPanel::nextPage() {
    // Tile pages and online pages differ in size, so shares are compared. If an online page held
    // 20, turning to page 2 would need 24 and ask for the second one.
    if (++shownPage * TILES > pagesRequested * GameShareListReply::PAGE_SIZE)
        requestMore();
    invalidate();
}

void SharesListPanel::prevPage() {
    shownPage = std::max(shownPage - 1, 1);
    invalidate();
}

void SharesListPanel::onAnswer(const GameShareListReply& reply) {
    --numLoading;
    invalidate();
    if (!reply.success)
        return debug::Debug::error("Failed to retrieve game shares.", reply.error);

    shares.insert(shares.end(), reply.list.begin(), reply.list.end());
    // An online page that is not full must be the last one.
    if (std::ssize(reply.list) < GameShareListReply::PAGE_SIZE && lastPage == OPEN_END) {
        // Rounds up to whole pages: 25 shares give 36 / 12 = 3, and none give 0.
        lastPage = static_cast<int>(shares.size() + TILES - 1) / TILES;
        // The player may have turned past the end while the answer was on its way.
        shownPage = std::min(shownPage, lastPage);
        dispatchEvent(Event(Event::COMPLETE));
    }
}

void SharesListPanel::draw() {
    // The extra spacing makes up for the gap missing after the last column. A width of 630 gives
    // steps of 160 and tiles of 150, and 4 * 150 + 3 * 10 is 630 again.
    const Point step{(width() + SPACING) / COLUMNS, (height() + SPACING) / ROWS};
    for (int tile = 0; tile < TILES; ++tile) {
        SharesListItem& item = *items[tile];
        item.setSize(step.x - SPACING, step.y - SPACING);
        item.move(tile % COLUMNS * step.x, tile / COLUMNS * step.y);
        // Page 0 of an empty listing gives negative numbers, which the range test below turns
        // away.
        const int record = (shownPage - 1) * TILES + tile;
        if (record >= 0 && record < std::ssize(shares))
            item.setShareData(&shares[record]);
        else if (numLoading > 0)
            item.showLoading();
        else
            item.setShareData(nullptr);
        item.draw();
    }
    emptyNotice->move((width() - emptyNotice->width()) / 2, (height() - emptyNotice->height()) / 2);
    emptyNotice->setVisible(lastPage == 0 && shares.empty());
}

} // namespace ks::shares
