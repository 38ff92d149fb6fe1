/*
 * Opens and closes the panels that interrupt a level. The two menus go through `interrupt`, which
 * withdraws the layer and pauses the game a little later, and `carryOn`, which undoes both. A
 * lesson withdraws the layer but does not pause. A closed panel stays in its holder while it
 * fades, so `showsPanel` remains true until the fade ends. Which lessons are done is kept in
 * `Global::tutorialsPlayed`, under the subject's name.
 */
#include "games/hud/HudMenus.h"

#include "common/Global.h"
#include "engine/events/HUDEvent.h"
#include "games/hud/panels/HUDObjectives.h"
#include "games/hud/panels/SmallPanels.h"
#include "sound/SoundEngine.h"
#include "utils/Caller.h"

namespace ks::games {

using common::Global;
using sound::SoundEngine;
using utils::Caller;

namespace {

// Longer than the layer's fade of 0.5 seconds, so that is over before the game pauses.
constexpr Millis PAUSE_DELAY = 600;

/// By a weapon's class name or a projectile's target name.
constexpr std::pair<std::string_view, std::string_view> LESSONS[] = {
    {"Trebuchet", "TutorialTrebuchet"},
    {"Ballista", "TutorialBallista"},
    {"Cannon", "TutorialCannon"},
    {"drill", "TutorialDrill"},
    {"bee_potion", "TutorialBeehive"},
    {"bomb", "TutorialBomb"},
    {"electric_potion", "TutorialElectricball"},
    {"fire_potion", "TutorialFireball"},
    {"expando_potion", "TutorialInflater"},
    {"inv_bomb", "TutorialPortal"},
    {"soul_reaper", "TutorialSoulReaper"},
    {"grapeshot", "TutorialGrapeshot"},
    {"chainshot", "TutorialChainshot"},
};

} // namespace

void HudMenus::tearDown() {
    destroyAndReset(_menu);
    destroyAndReset(_objectivesMenu);
    destroyAndReset(_tutorial);
}

void HudMenus::interrupt() {
    layer().withdraw();
    Caller::addCall(PAUSE_DELAY, {this, &HudMenus::pauseGame});
}

void HudMenus::pauseGame() {
    game().pause();
}

void HudMenus::carryOn() {
    // A menu closed after 300 ms still has its pause pending, which would stop the game after it
    // has resumed. The call is found by object and method, so both must match those in
    // `interrupt`.
    Caller::removeCall(Callback<>(this, &HudMenus::pauseGame));
    layer().restore();
    game().resume();
}

void HudMenus::showMenu() {
    if (isOpen(_menu.get()))
        return;
    SoundEngine::play("DialogBoxOpen");
    interrupt();
    const Callback<> exit{this, [this] {
                              SoundEngine::play("DialogBoxClose");
                              hud.fireOutputEvent(engine::HUDEvent::EXIT);
                          }};
    _menu = make<HUDMenuPanel>(&container(), Callback<>(this, &HudMenus::closeMenu),
                               Callback<>(this, &HudMenus::showOptions), exit);
    centreOnStage(*_menu);
    _menu->startAnimation();
}

void HudMenus::closeMenu() {
    SoundEngine::play("DialogBoxClose");
    dismissAndRelease(_menu);
    carryOn();
}

void HudMenus::showOptions() {
    SoundEngine::play("DialogBoxClose");
    // The menu is hidden, not closed: it stays held, the game is not resumed, and the menu
    // reappears when the settings are done.
    _menu->setVisible(false);
    Global::showSettings({_menu, [menu = _menu.get()] { menu->setVisible(true); }});
}

void HudMenus::showObjectivesMenu() {
    if (isOpen(_objectivesMenu.get()))
        return;
    interrupt();
    _objectivesMenu = make<HUDObjectives>(&container(), player(), game().curLevel.get(),
                                          Callback<>(this, &HudMenus::closeObjectivesMenu));
    centreOnStage(*_objectivesMenu);
    _objectivesMenu->show();
}

void HudMenus::closeObjectivesMenu() {
    unshowAndRelease(_objectivesMenu);
    carryOn();
}

void HudMenus::teachWeaponOrProjectile() {
    // One subject at a time: if weapon and projectile are both new, the weapon comes first and the
    // projectile waits for a later call.
    if (!teach(weapon().classname()))
        teachProjectile();
}

void HudMenus::teachProjectile() {
    teach(player().selectedProjectile().targetname);
}

bool HudMenus::teach(const std::string& subject) {
    if (Global::tutorialsPlayed().getBool(subject))
        return false;
    // Nothing is recorded here, so the lesson stays due. Returning true also keeps the
    // projectile's lesson from being tried in its place.
    if (hud.showsPanel() || game().ended() || game().isCallingForBackup() || game().isSendingBackup())
        return true;
    // Recorded even if the table has no lesson for the subject; from the next call on it counts as
    // taught.
    Global::tutorialsPlayed().putBool(subject, true);
    for (const auto& [name, key] : LESSONS)
        if (name == subject)
            showTutorial(key);
    return true;
}

void HudMenus::showTutorial(std::string_view key) {
    if (isOpen(_tutorial.get()))
        return;
    layer().withdraw();
    _tutorial = make<HUDTutorialPanel>(&container(), std::string(key), Callback<>(this, &HudMenus::closeTutorial));
    centreOnStage(*_tutorial);
    _tutorial->startAnimation();
}

void HudMenus::closeTutorial() {
    SoundEngine::play("DialogBoxClose");
    // Has no effect once an ending has retired the layer, so a lesson closed late does not bring
    // the controls back.
    layer().restore();
    dismissAndRelease(_tutorial);
}

} // namespace ks::games
