#pragma once

#include "classic/game2/core/hud/SlidingPanel.h"
#include "platform/library/MovieClip.h"

#include <optional>
#include <string_view>

namespace ks::classic::game2 {

class GameContext;
class Level;

/// What both HUDs have: a strip along the bottom, and a drop-up menu behind it. The level owns its HUD, and destroys it
/// before it goes itself.
class LevelHud : public MovieClip {
public:
    void openMenu(bool immediate = false) { menu->setShown(true, immediate); }
    void closeMenu(bool immediate = false) { menu->setShown(false, immediate); }

protected:
    /// Below this every press belongs to the HUD.
    static constexpr double STRIP_TOP = 490;

    LevelHud(Level& level, std::string_view symbol);

    void setUp() override;

    void onClick(std::string_view path, const Callback<>& callback);
    void setBoldText(std::string_view path, std::string_view text);
    /// An open menu takes every press, and closes at one beside it.
    bool menuClaims(Point point);

    GameContext& context;

private:
    void showSoundSetting();

    Level& level;
    std::optional<SlidingPanel> menu;
};

} // namespace ks::classic::game2
