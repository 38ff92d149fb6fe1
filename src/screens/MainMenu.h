#pragma once

#include "platform/core/Time.h"
#include "platform/library/MovieClip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ks::inline platform {
struct LoginReply;
}

namespace ks::ui {
class CreditsDialogBox;
}

namespace ks::screens {

class MenuHost;
class PanoramicBackground;
class SavesDialogBox;
struct GameChoice;

/// The title screen of the collection, owned by the shell. It sends `GameEvent::PLAY` once a save slot is open.
class MainMenu : public Sprite {
public:
    explicit MainMenu(MenuHost& host) : host(host) {}

    void init();

    /// A message over the menu, whose buttons wait until it has gone. It closes even once the menu has gone.
    void showNotice(std::string_view text);

    /// Whether Wandrel's slot chooser is open on it, and not closing, nor a classic game's editions.
    bool showsSlots() const;

    /// For an online service that reports logins while the menu shows.
    void onLoginResult(const LoginReply& result);

    /// The shipped menu has no button for these.
    void gotoShares();
    void gotoEditor();

protected:
    void tearDown() override;

private:
    void addButton(std::string_view name, const Callback<MouseEvent&>& onClick, std::string_view toolTip = {});
    void showSaves(const GameChoice& game);
    void unshowSaves();
    void showCredits();
    void showSettings();
    bool hasNotice();
    void setControlsVisible(bool visible);
    void restore();
    void showControls();
    void growLogo(Seconds delay);

    MenuHost& host;
    std::shared_ptr<MovieClip> graphic;
    std::shared_ptr<PanoramicBackground> panorama;
    std::shared_ptr<SavesDialogBox> savesDialog;
    /// The dialog is closing: the title's buttons are back.
    bool savesClosing = false;
    std::shared_ptr<ui::CreditsDialogBox> creditsDialog;
    /// The messages that it showed, which wait or are up.
    std::vector<std::uint64_t> notices;
};

} // namespace ks::screens
