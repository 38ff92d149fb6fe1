/*
 * Keeps a row of buttons in step with the player's ammunition. A button's place in the row is the
 * index of its entry, and clicks, digit keys and the selection all go by that index. refresh()
 * brings the row up to date, while select() passes a choice to the game and stores it with the
 * level's name in a service, where restoreSelection() finds it after a restart.
 */
#include "games/hud/AmmunitionBar.h"

#include "common/campaign/Level.h"
#include "engine/dynamics/EntityBundle.h"
#include "engine/managers/PrototypeManager.h"
#include "game/GameInput.h"
#include "games/GameKernel.h"
#include "games/hud/HudMenus.h"
#include "games/hud/panels/HudButtons.h"
#include "platform/core/Runtime.h"
#include "platform/display/InputEvents.h"
#include "sound/SoundEngine.h"

#include <fmt/format.h>

namespace ks::games {

void AmmunitionBar::refresh() {
    const auto& entries = player().projectiles;
    // The counts are matched first, so that the loop below can index a button for each entry.
    // Buttons leave from the end, which keeps the index held by the remaining click listeners
    // right.
    while (_projectiles.size() < entries.size())
        addButton();
    for (; _projectiles.size() > entries.size(); _projectiles.pop_back())
        _projectiles.back()->destroy();

    for (int index = 0; const auto& entry : entries) {
        HUDProjectile& button = *_projectiles[index];
        button.setIconFrame(entry->targetname);
        button.setCount(entry->count);
        button.setInfinite(entry->isInfinite);
        // The index moves on here, so anything that needs this entry's index has to come before.
        button.setSelected(index++ == player().selectedProjectileIndex());
        if (const auto prototype = game().kernel()->prototypeManager->find(entry->classname, entry->targetname))
            button.setToolTip(prototype->getString("prettyName").value_or(""));
    }
}

void AmmunitionBar::addButton() {
    const int index = static_cast<int>(_projectiles.size());
    const auto button = _projectiles.emplace_back(make<HUDProjectile>(&layer()));
    button->setName(fmt::format("ammunition{}_btn", index));
    button->move(MARGIN + button->width() * index, MARGIN);
    button->addEventListener(MouseEvent::CLICK, {this, [this, index] {
                                                     sound::SoundEngine::play("DialogBoxClose");
                                                     select(index);
                                                 }});
}

Point AmmunitionBar::corner() const {
    // Needs at least one button, so refresh() must have run with ammunition in the list before
    // corner(), covers() or clearTop() is called.
    const HUDProjectile& last = *_projectiles.back();
    return {last.x() + last.width(), last.y() + last.height()};
}

void AmmunitionBar::handleKey(int keyCode) {
    // Key 1 stands for index 0. A digit beyond the last entry matches nothing.
    for (int index = 0; index < static_cast<int>(player().projectiles.size()); ++index)
        if (keyCode == game::GameInput::toKeyCode(std::to_string(index + 1)))
            select(index);
}

void AmmunitionBar::restoreSelection() {
    const auto& [index, level] = service<LastChoice>();
    // An index of -1 means that nothing has been chosen yet.
    if (game().wasRestarted && index >= 0 && game().curLevel && game().curLevel->name == level)
        player().setSelectedProjectileIndex(index);
}

void AmmunitionBar::select(int index) {
    hud.invalidate();
    // Ammunition cannot be changed once a shot is on its way or the weapon is swinging.
    if (player().curState() == Player::FIRING || weapon().curState() == SiegeWeapon::LAUNCHING)
        return;
    game().setSelectedProjectiles(index);
    // Stores the index that the player reports afterwards, which need not be the one asked for.
    if (game().curLevel)
        service<LastChoice>() = {player().selectedProjectileIndex(), game().curLevel->name};
    hud.menus->teachProjectile();
}

} // namespace ks::games
