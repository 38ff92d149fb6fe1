/*
 * Declares a screen that is constructed first and then filled by init, which wires the buttons and
 * asks for the save. The answers arrive later through private handlers, so the menu shares
 * ownership of the popups and the saves it calls.
 */
#pragma once

#include "classic/game2/Screen.h"
#include "classic/game2/ShellEdition.h"

namespace ks::inline platform {
struct LoginReply;
}

namespace ks::classic::game2 {

class DriftingMap;
class Popups;
class Saves;

/// An edition's title screen: the ways into its modes, its links, and the reset of its saves.
class MainMenu : public Screen {
public:
    MainMenu(const std::shared_ptr<GameContext>& context, std::shared_ptr<Popups> popups, std::shared_ptr<Saves> saves);

    void init();

protected:
    void tearDown() override;

private:
    void addControl(std::string_view button, MenuLink::Column column, std::string_view rollOverMsg,
                    const Callback<>& action);
    void addModes();
    void addLink(const MenuLink& link);
    void showRollOver(const DisplayObject& button, MenuLink::Column column, std::string_view text);
    void hideRollOver(MenuLink::Column column);

    void handleSaveLoaded(bool hasSave);
    void askToReset();
    void resetSaves();
    void donate() const;
    void showLoginStatus(bool loggedIn);
    void handleLogin(const LoginReply& reply);

    std::shared_ptr<Popups> popups;
    std::shared_ptr<Saves> saves;
    // Made at the end of init and destroyed first in tearDown, since it uses a child of this
    // screen.
    std::shared_ptr<DriftingMap> drift;
};

} // namespace ks::classic::game2
