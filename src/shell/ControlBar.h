#pragma once

#include "platform/library/MovieClip.h"

namespace ks::shell {

class Quality;

/// The back, window, mute and quality buttons that lie above every screen, with the exit dialog. `Main` owns it.
class ControlBar : public MovieClip {
public:
    /// `onQualityChosen` runs after the player has changed the quality.
    ControlBar(Quality& quality, Callback<> onQualityChosen);

    /// Goes back on top of the stage and shows the present settings. At the title, going back means leaving.
    void refresh(bool atTitle);

    /// Lies with the middle of its right end at `rightEnd`, turned a quarter from upright and each button kept upright,
    /// so that the back button is at that end; none: hangs down the stage's right edge again.
    void lieAt(std::optional<Point> rightEnd);

    /// Opens the exit dialog, or quits if that is open already.
    void askToExit();
    /// Whether the exit dialog is open.
    bool isAsking() const { return exitDialog && exitDialog->parent(); }

protected:
    void setUp() override;

private:
    void onClick(std::string_view button, const Callback<MouseEvent&>& handler);
    void pressBackKey();
    void toggleWindow();
    void toggleMute(MouseEvent& click);
    void chooseQuality(MouseEvent& click);
    /// Moves to the next level and shows it; with `notify`, it is the player's choice: written, and told to the classic
    /// games.
    void qualityGlobalFunction(bool notify);
    void showQuality();
    void showMute();
    void pose();

    Quality& quality;
    Callback<> onQualityChosen;
    std::shared_ptr<MovieClip> exitDialog;
    std::optional<Point> lyingEnd;
    bool maximized = false;
};

} // namespace ks::shell
