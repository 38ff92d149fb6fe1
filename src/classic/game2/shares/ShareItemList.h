#pragma once

#include "classic/game2/shares/ShareItem.h"

#include <span>

namespace ks::classic::game2 {

/// One listing of the browser, in two columns, with the pages that have arrived so far. The browser owns it.
class ShareItemList : public Sprite {
public:
    /// The tiles show the counts of `timeFrame`.
    ShareItemList(Library& library, std::string timeFrame, ShareItem::Actions actions, const Callback<>& onLoadMore);

    /// An empty page ends the listing.
    void addPage(std::span<const GameShare> shares);
    void showLoadProgress() { showOnly(loading); }
    /// Offers the next page again.
    void unshowLoadProgress() { showOnly(loadMore); }
    void showNoDizeros() { showOnly(noDizeros); }

    int count() const { return tiles; }
    /// The one to request next.
    int page() const { return nextPage; }

    /// Over all pages, as last reported.
    int total = 0;
    double scrollPosition = 0;

protected:
    void setUp() override;

private:
    /// Of the three things that can follow the tiles.
    void showOnly(const std::shared_ptr<MovieClip>& footer);

    Library& library;
    std::string timeFrame;
    ShareItem::Actions actions;
    Callback<> onLoadMore;
    std::shared_ptr<MovieClip> loading, noDizeros, loadMore;
    int tiles = 0;
    int nextPage = 1;
};

} // namespace ks::classic::game2
