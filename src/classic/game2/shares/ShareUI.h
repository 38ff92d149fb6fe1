#pragma once

#include "classic/game2/Screen.h"
#include "platform/online/OnlineReplies.h"

#include <map>
#include <string>

namespace ks::inline platform {
class MouseEvent;
class ScrollBar;
} // namespace ks::inline platform

namespace ks::classic::game2 {

class Popups;
class ShareItemList;

/// The browser of the castles that players have shared. It has one request to the online service under way at a time,
/// and heeds no other wish meanwhile, except that for a random castle.
class ShareUI : public Screen {
public:
    /// The listing that is shown, and that the run's next browser opens with.
    struct Memory {
        std::string savedTimeFrame = "daily";
        std::string savedMetric = "mostviewed";
    };

    ShareUI(std::shared_ptr<GameContext> context, std::shared_ptr<Popups> popups, Memory& memory);

    /// Does nothing without an online service.
    void init(bool fromBuilder = false);

private:
    /// Whether the time frame's castles are ranked by a metric.
    bool isRanked() const;
    void choose(std::string& setting, std::string_view choice);
    void showList();
    void showTotal();

    void loadGameShares();
    void onPage(const GameShareListReply& reply);
    void offerLogin();
    void logIn();
    void onLogin(const LoginReply& reply);

    void playGameShare(const std::string& shareID);
    void playRandom();
    void onDizeroToPlay(const GameShareReply& reply);
    void startDizero(const GameShare& share);
    void showInfoPanel(const std::string& shareID);
    void onDetails(const GameShareReply& reply);

    double scrollRange() const;
    void updateScrollBar();
    void onScroll();
    void onWheel(const MouseEvent& event);

    std::shared_ptr<Popups> popups;
    Memory& memory;
    /// Each is made when it is first shown.
    std::map<std::string, std::shared_ptr<ShareItemList>> itemLists;
    std::shared_ptr<ShareItemList> curItemList;
    std::shared_ptr<MovieClip> listHolder;
    std::shared_ptr<ScrollBar> scrollBar;
    bool isLoading = false;
};

} // namespace ks::classic::game2
