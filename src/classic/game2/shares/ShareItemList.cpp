/*
 * Lays castles out in two columns as pages arrive, and keeps at most one of three footers visible.
 * The tile count places the next castle and the footer alike. The page number moves on only after
 * a page with castles in it, so a failed request can be repeated for the same page.
 */
#include "classic/game2/shares/ShareItemList.h"

#include "platform/display/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

namespace ks::classic::game2 {
namespace {

constexpr double EMPTY_FOOTER_Y = 150;

} // namespace

ShareItemList::ShareItemList(Library& library, std::string timeFrame, ShareItem::Actions actions,
                             const Callback<>& onLoadMore)
    : library(library), timeFrame(std::move(timeFrame)), actions(std::move(actions)), onLoadMore(onLoadMore) {}

void ShareItemList::setUp() {
    Sprite::setUp();
    loading = addChild(library.createClip("ShareLoading"));
    noDizeros = addChild(library.createClip("ShareNoDizeros"));
    loadMore = addChild(library.createClip("ShareListLoadMore"));
    loadMore->setName("loadMore_btn");
    loadMore->addEventListener(MouseEvent::CLICK, onLoadMore);
    // A null footer matches none of the three, so all are hidden until the first request.
    showOnly(nullptr);
}

void ShareItemList::addPage(std::span<const GameShare> shares) {
    if (shares.empty())
        return showOnly(nullptr);
    for (const GameShare& share : shares) {
        // Tiles run left to right, then down: index 5 lands in column 1, row 2.
        const int column = tiles % 2, row = tiles / 2;
        const auto item = addChild(make<ShareItem>());
        item->init(library, share, timeFrame, actions, column == 0);
        item->setPosition(column * ShareItem::WIDTH, row * ShareItem::HEIGHT);
        ++tiles;
    }
    ++nextPage;
    showOnly(loadMore);
}

void ShareItemList::showOnly(const std::shared_ptr<MovieClip>& footer) {
    // Rounds up, so that a half-filled row counts: five tiles make three rows and put the footer
    // at 246.
    const int rows = (tiles + 1) / 2;
    for (const auto& candidate : {loading, noDizeros, loadMore}) {
        candidate->setVisible(candidate == footer);
        const bool followsTiles = rows > 0 && candidate != noDizeros;
        candidate->setPosition(ShareItem::WIDTH, followsTiles ? rows * ShareItem::HEIGHT : EMPTY_FOOTER_Y);
    }
}

} // namespace ks::classic::game2
