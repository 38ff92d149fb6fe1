#pragma once

#include "classic/game2/Screen.h"
#include "platform/online/OnlineReplies.h"

namespace ks::classic::game2 {

/// The details of a shared castle, with the buttons that like it and pass it on. The browser shows it in a popup, and
/// wires the buttons that play and close.
class ShareInfoPopup : public Screen {
public:
    explicit ShareInfoPopup(std::shared_ptr<GameContext> context) : Screen(std::move(context), "ShareInfoPopup") {}

    void init(const GameShare& details);

private:
    void showCounts(const std::map<std::string, int>& counts, std::string_view noun);
    void tellFacebook() const;
    void tellTwitter() const;

    GameShare share;
};

} // namespace ks::classic::game2
