/*
 * Shows the day's numbers and passes the player's choices on to the game. A chosen slot moves the
 * glow and tells the game which projectile to load, while the menu button and the back key both
 * lead to `handleMenuClick()`. The numbers are read from the game whenever `updateText()` is
 * called, so whoever changes them has to call it.
 */
#include "classic/game2/core/undead/UndeadHud.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/hud/ProjectileSlots.h"
#include "classic/game2/core/undead/UndeadGame.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "utils/ClassicNumberUtil.h"

#include <fmt/format.h>

namespace ks::classic::game2 {

UndeadHud::UndeadHud(UndeadGame& game) : LevelHud(game, "UndeadHud"), game(game) {}

void UndeadHud::init(std::span<const std::string> owned, unsigned day) {
    context.undeadHud = shared(this);
    for (const char* field : {"day_txt", "dayCntr_mc.mc.txt"})
        setFieldText(field, fmt::format("DAY {}", day));
    child("paused_txt")->setVisible(false);
    onClick("menu_btn", {this, &UndeadHud::handleMenuClick});
    wireProjectileSlots(*this, 1, ProjectileMaterial::undeadProjectiles, owned, {this, &UndeadHud::onProjectileChosen});
    updateText();
}

void UndeadHud::tearDown() {
    // Clears the entry only if it still points here, so a HUD registered since then keeps its
    // place.
    if (context.undeadHud.lock().get() == this)
        context.undeadHud.reset();
    LevelHud::tearDown();
}

bool UndeadHud::exitUndeadSteps() {
    if (menuExiting || isDestroyed()) {
        context.undeadHud.reset();
        return true;
    }
    handleMenuClick();
    return false;
}

void UndeadHud::handleMenuClick() {
    // Set first, so that a later back press gets true from `exitUndeadSteps()`.
    menuExiting = true;
    game.gotoMainMenu();
}

void UndeadHud::onProjectileChosen(int index) {
    // The glow moves at once, even during a swing, when the new projectile has to wait for the
    // next reload.
    setProjectileIndex(index);
    game.setLoadedProjectile(index);
}

void UndeadHud::setProjectileIndex(int index) {
    if (curProjMovie)
        curProjMovie->setFilters({});
    // An index without a matching child gives null: the old glow is gone and nothing glows.
    curProjMovie = getChildByName(fmt::format("mc{}", index));
    if (curProjMovie)
        curProjMovie->setFilters({GlowFilter{.color = 0xEEE5D4, .blurX = 3, .blurY = 3, .strength = 3},
                                  GlowFilter{.color = 0x000000, .blurX = 5, .blurY = 5, .strength = 2}});
}

void UndeadHud::updateText() {
    setBoldText("kills_txt", std::to_string(game.peopleKilled));
    setBoldText("coins_txt", utils::KPS2_NumberUtil::comma(game.gold));
    setBoldText("total_txt", std::to_string(game.maxZombies));
}

} // namespace ks::classic::game2
