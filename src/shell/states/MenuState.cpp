#include "shell/states/MenuState.h"

#include "common/Global.h"
#include "common/campaign/Achievements.h"
#include "engine/environment/LocalStorageDevice.h"
#include "platform/store/Store.h"
#include "screens/MainMenu.h"
#include "screens/SlotDamageNotice.h"
#include "shell/Main.h"
#include "shell/ModuleHost.h"
#include "shell/Music.h"
#include "shell/SaveFolderNotice.h"
#include "shell/ShellStore.h"
#include "shell/states/StoryStates.h"

namespace ks::shell {

using common::Global;

void MenuState::start() {
    Music::loop(Music::MENU);
    Global::reset();
    flow.forgetCastles();
    flow.curMap = nullptr;

    const auto menu = show(make<screens::MainMenu>(shell));
    menu->init();
    // The first menu is where the start-up ends, and every run passes it: a save folder that could not be used, and
    // then what the openings of the shell's store and of Wandrel's slots lost, are told there, one after the other,
    // wherever the player goes next. Wandrel's chooser then has nothing more to tell of them.
    if (const std::string notice = takeSaveFolderNotice(); !notice.empty())
        menu->showNotice(notice);
    if (const char* damage = damageNotice(shell.sharedObjectDUZ()->takeDamage()))
        menu->showNotice(damage);
    if (const auto& slots = Global::localStorage())
        if (const char* damage = screens::slotDamageNotice(slots->takeDamage(), screens::SlotNoticePlace::ELSEWHERE))
            menu->showNotice(damage);
    on(GameEvent::PLAY, {this, &MenuState::continueCampaign});
    on(GameEvent::VINTARA, {this, [this] { shell.loadVintaraGame(shell.modules().targToLoad()); }});
    on(GameEvent::WAKE, {this, [this] { shell.modules().leave(); }});
    changeOn(GameEvent::EDIT, ScreenKey::EDITOR);
    changeOn(GameEvent::SPECIAL, ScreenKey::SHARES);
    shell.showGlobalControl();
}

void MenuState::complete() {
    ScreenState::complete();
    Global::achievements().checkAll();
    if (!nextIsOneOf({ScreenKey::GAME, ScreenKey::MENU}))
        Music::fadeOut(Music::MENU);
}

bool MenuState::showsSlots() const {
    const auto* menu = dynamic_cast<const screens::MainMenu*>(screen.get());
    return menu && menu->showsSlots();
}

void MenuState::continueCampaign() {
    if (!Global::cutscenesPlayed().getBool(CutsceneState::INTRO))
        flow.playCutscene(CutsceneState::INTRO, ScreenKey::GAME);
    else if (!Global::playedStartLevel())
        flow.playLevel(nullptr);
    else
        flow.changeTo(ScreenKey::MAP);
}

} // namespace ks::shell
