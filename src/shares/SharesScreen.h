#pragma once

#include "platform/display/Sprite.h"
#include "shares/SharesListPanel.h"

#include <map>
#include <memory>

namespace ks::inline platform {
class Panel;
class PushButton;
} // namespace ks::inline platform

namespace ks::game {
class GameEvent;
}

namespace ks::shares {

class ShareDialogBox;
class SharesSidePanel;

/// The community hub, where players browse each other's castles; without the online service every list is empty.
/// The shell owns it. It sends `GameEvent::BACK`, and `GameEvent::PLAY` with a castle's bundle as the payload.
class SharesScreen : public Sprite {
public:
    void init();

protected:
    void tearDown() override;

private:
    std::shared_ptr<PushButton> addButton(std::string label, Callback<> onClick);
    void loadShares(const Listing& listing, const SharesListPanel::Answer& answer, int page);
    void showSharesListPanel(const Listing& listing);
    void turnPage(void (SharesListPanel::*turn)());
    void showPage();
    void showDetails(game::GameEvent& event);
    void play(game::GameEvent& event);
    void handleResize();

    std::shared_ptr<Panel> panel;
    std::shared_ptr<Label> title;
    std::shared_ptr<PushButton> prev;
    std::shared_ptr<Label> page;
    std::shared_ptr<PushButton> next;
    std::shared_ptr<PushButton> back;
    std::shared_ptr<SharesSidePanel> side;
    std::shared_ptr<ShareDialogBox> dialogBox;
    /// Every list that was shown keeps its castles and its page for as long as the screen lives.
    std::map<Listing, std::shared_ptr<SharesListPanel>> lists;
    std::shared_ptr<SharesListPanel> curList;
};

} // namespace ks::shares
