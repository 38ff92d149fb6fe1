#pragma once

#include "platform/library/MovieClip.h"

namespace ks::ui {

/// An unseen marker for taking clean screenshots: the key U collapses the clip that it is in and blanks the level
/// HUD, and I brings the clip back. No shipped clip holds one.
class InterfaceHider : public MovieClip {
public:
    static constexpr std::string_view SYMBOL = "REMOVEUI_262";

    InterfaceHider() : MovieClip(SYMBOL) {}

    /// What the level HUD reads whenever it draws its texts. Once set, it stays set.
    static bool& UIHIDE();

protected:
    void setUp() override;

private:
    void onAddedToStage();
    void onKeyDown(const KeyboardEvent& event);

    std::optional<double> _oldScale;
};

} // namespace ks::ui
