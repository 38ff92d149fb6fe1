#pragma once

#include "classic/game2/utils/PopUp.h"
#include "utils/MessageTurns.h"
#include "utils/SaveUtil.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace ks::classic::game2 {

class GameContext;

/// The module's dialogs, of which one is open at a time, and the achievement notice beside them. The root owns it, and
/// it outlives every screen. The `show` functions give ready-made popups, whose buttons close them. It also draws the
/// module's messages about saves, in their turns among all the messages of the run.
class Popups : public utils::MessageBoard {
public:
    static constexpr double DIMMING = 0.3;

    /// What the end of another player's castle offers.
    struct SharedEndActions {
        Callback<> onLike, onRandom, onReplay, onOK;
    };

    Popups(std::shared_ptr<GameContext> context, std::shared_ptr<DisplayObjectContainer> container);

    /// Closes the open popup, and gives its successor for the caller to wire and show.
    std::shared_ptr<PopUp> createPopup(std::shared_ptr<MovieClip> clip, bool darken = true, double alpha = DIMMING);
    std::shared_ptr<PopUp> createPopup(std::string_view symbol, bool darken = true, double alpha = DIMMING);
    /// Also while a popup fades out, and while the online service shows a panel of its own.
    bool hasPopup() const;
    /// The one that was made last, even if its own button has closed it since.
    const std::shared_ptr<PopUp>& getPopup() const { return popup; }
    void unshowPopup();

    void showOKPopup(std::string_view text, const Callback<>& onOK = {});
    void showYesNoPopup(std::string_view text, const Callback<>& onYes, const Callback<>& onNo = {});
    void showLoadingPopup(std::string_view text, const Callback<>& onClose = {});
    void showDonatePopup(const Callback<>& onDonate);
    void showNewCharacterPopup(int frame);
    void showProjectileUnlockPopup(int projectileIndex, const Callback<>& onOK = {});
    void showVizorPopup(const Callback<>& onReplay, const Callback<>& onOK);
    void showVizorGoldPopup(const Callback<>& onOK);
    /// In these two the like button leaves the popup open.
    void showVizorSharePopup(const SharedEndActions& actions) { showSharedEnd("VizorSharePopup", actions); }
    void showVizorGoldSharePopup(const SharedEndActions& actions) { showSharedEnd("VizorGoldSharePopup", actions); }
    void showGameOverPopup(const Callback<>& onReplay, const Callback<>& onOK);

    /// Shows a message about the player's saves in an OK popup, from the next frame on which no other popup is up and
    /// its turn has come among all the messages of the run, the shell's included (`utils::MessageTurns`). A popup that
    /// comes while the message is up takes its place, and the message waits again for its turn, until its OK button
    /// is pressed. A message that is up or waiting is not told twice.
    void tell(const utils::SaveUtil::Notice& message);
    /// Off the stage, a message that is up goes back to wait, and gives up its turn.
    void suspendNotices();

    bool canShow() const override;
    void draw(utils::MessageTicket ticket, const utils::Message& message) override;
    bool isDrawn(utils::MessageTicket ticket) const override;
    void takeDown(utils::MessageTicket ticket) override;

    /// The notice stays above everything that the root shows while it is up, popups and screens alike.
    void showAchievement(std::string_view name, std::string_view description, unsigned frames);
    void unshowAchievementPopup();

private:
    struct Wiring {
        std::string_view button;
        Callback<> action;
    };

    /// Wires the buttons of the popup that was just made, and shows it.
    void open(std::initializer_list<Wiring> buttons);
    void createVictoryPopup(std::string_view symbol);
    void showSharedEnd(std::string_view symbol, const SharedEndActions& actions);

    void lookForRoom();
    void listenForRoom(bool listen);
    void keepAchievementOnTop(Event& event);

    std::shared_ptr<GameContext> context;
    std::weak_ptr<DisplayObjectContainer> container;
    std::shared_ptr<PopUp> popup;
    std::shared_ptr<PopUp> achievementPopup;
    /// The popup of the message that is up, until it has faded or another takes its place.
    std::shared_ptr<PopUp> notice;
    utils::MessageTicket noticeTicket = 0;
    /// True only while a frame's look for room runs: a message is drawn only then, once the screen that came with the
    /// save is up.
    bool duringFrameLook = false;
    bool listening = false;
};

} // namespace ks::classic::game2
