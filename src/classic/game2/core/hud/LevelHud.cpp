/*
 * Gives a level's HUD its drop-up menu, with the quality and sound switches, and helpers for
 * wiring clicks and setting bold text. setUp creates the menu panel, so opening, closing or
 * menuClaims must wait until it has run. The switches change the shared settings and then pick the
 * icon frame that matches.
 */
#include "classic/game2/core/hud/LevelHud.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/Level.h"
#include "platform/display/InputEvents.h"
#include "platform/text/TextField.h"
#include "utils/HTMLTextUtil.h"

namespace ks::classic::game2 {
namespace {

constexpr double MENU_OPEN_Y = 370, MENU_CLOSED_Y = 500;

} // namespace

LevelHud::LevelHud(Level& level, std::string_view symbol)
    : MovieClip(level.context().library(), symbol), context(level.context()), level(level) {}

void LevelHud::setUp() {
    MovieClip::setUp();
    menu.emplace(context.tweener(), clip("menu_mc"), SlidingPanel::Manner::Drawer, MENU_OPEN_Y, MENU_CLOSED_Y);
    clip("menu_mc.quality_mc")->gotoAndStop(context.settings().quality());
    showSoundSetting();

    const auto toggleQuality = [this] {
        // toggleQuality returns what the icon's frame is chosen by, so switching and redrawing are
        // one step.
        clip("menu_mc.quality_mc")->gotoAndStop(context.settings().toggleQuality(stage()));
    };
    const auto toggleSound = [this] {
        context.settings().toggleSound();
        showSoundSetting();
    };
    onClick("menu_mc.mainMenu_btn", {&level, &Level::gotoMainMenu});
    onClick("menu_mc.quality_btn", {this, toggleQuality});
    onClick("menu_mc.sound_btn", {this, toggleSound});
}

void LevelHud::showSoundSetting() {
    clip("menu_mc.sound_mc")->gotoAndStop(context.settings().muted() ? 2 : 1);
}

void LevelHud::onClick(std::string_view path, const Callback<>& callback) {
    // The path must lead to an existing child, since the result is used unchecked.
    child(path)->addEventListener(MouseEvent::CLICK, callback);
}

void LevelHud::setBoldText(std::string_view path, std::string_view text) {
    child<TextField>(path)->setHtmlText(utils::HTMLTextUtil::bold(text));
}

bool LevelHud::menuClaims(Point point) {
    if (!menu->isShown())
        return false;
    if (const Point onStage = localToGlobal(point); !menu->covers(onStage.x, onStage.y))
        closeMenu();
    return true;
}

} // namespace ks::classic::game2
