#pragma once

#include "platform/online/OnlineService.h"
#include "platform/widgets/Component.h"
#include "shares/Listing.h"

#include <limits>
#include <memory>
#include <vector>

namespace ks::inline platform {
class Label;
}

namespace ks::shares {

class SharesListItem;

/// One listing of shared castles, twelve to a page, fetched as the pages are turned. The hub owns it. It passes on
/// the events of its tiles, and sends `Event::COMPLETE` once it knows where the listing ends.
class SharesListPanel : public Component {
public:
    using Answer = OnlineService::Answer<GameShareListReply>;
    /// Asks for one online page of a listing.
    using LoadHandler = Callback<const Listing&, Answer, int>;

    SharesListPanel(DisplayObjectContainer* parent, Listing listing, LoadHandler loadHandler);

    /// From 1; an empty listing has page 0 only.
    int page() const { return shownPage; }
    int maxPage() const { return lastPage; }
    void nextPage();
    void prevPage();

    void draw() override;

protected:
    void addChildren() override;

private:
    static constexpr int OPEN_END = std::numeric_limits<int>::max();

    void requestMore();
    void onAnswer(const GameShareListReply& reply);

    Listing listing;
    LoadHandler loadHandler;
    std::vector<GameShare> shares;
    int pagesRequested = 0;
    int numLoading = 0;
    int shownPage = 1;
    int lastPage = OPEN_END;
    std::vector<std::shared_ptr<SharesListItem>> items;
    std::shared_ptr<Label> emptyNotice;
};

} // namespace ks::shares
