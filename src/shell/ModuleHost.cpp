/*
 * Switches the stage between the shell's screens and one classic game at a time. `loadModule`
 * turns the flow to the classic state, puts any current game to sleep, then makes or wakes the
 * requested one, and `show` scales it, adds it and sets its border. `leave` undoes this, whether
 * called by the game's exit event or after a failed load. `current` marks the game on show, while
 * `entries` keeps each game made for its next visit.
 */
#include "shell/ModuleHost.h"

#include "classic/module/Module.h"
#include "classic/module/ModuleContext.h"
#include "common/Global.h"
#include "debug/Debug.h"
#include "platform/core/Error.h"
#include "platform/library/Library.h"
#include "shell/GameBorder.h"
#include "shell/Main.h"

namespace ks::shell {

using common::Global;

void ModuleHost::registerModule(const classic::ModuleEdition& edition, Factory factory) {
    // Only the edition's address is kept, so the edition must outlive the host. Registering a path
    // again replaces its entry.
    entries.insert_or_assign(std::string(edition.path), Entry{&edition, std::move(factory)});
}

void ModuleHost::tearDown() {
    current = nullptr;
    for (auto& [path, entry] : entries)
        destroyAndReset(entry.module);
}

void ModuleHost::loadModule(std::string path) {
    requested = std::move(path);
    shell.flow.changeTo(ScreenKey::CLASSIC_GAME);
    removeCurrentGameLoader();
    Stage::current().setFrameRate(SHELL_FRAME_RATE);

    const auto entry = entries.find(requested);
    try {
        if (entry == entries.end())
            throw ArgumentError("There is no game at " + requested);
        if (!entry->second.module) {
            // A new game is shown without a wake event; only one kept from an earlier visit gets
            // that, at the end.
            entry->second.module = entry->second.factory();
            return show(entry->second);
        }
    } catch (const std::exception& error) {
        debug::Debug::warn("Failed to load", requested, error.what());
        // `leave` comes before the destruction, because it still needs the game to remove its
        // listener and take it off the stage. With the entry emptied, the next request makes the
        // game afresh.
        leave();
        if (entry != entries.end())
            destroyAndReset(entry->second.module);
        Global::showOk("This game could not be loaded.\nIts file " + requested + " is missing or damaged.");
        return;
    }
    show(entry->second);
    Stage::current().dispatchEvent(Event(entry->second.edition->wakeEvent));
}

void ModuleHost::show(Entry& entry) {
    const classic::ModuleEdition& edition = *entry.edition;
    const double scale = Stage::HEIGHT / classic::ModuleEdition::HEIGHT;
    current = entry.module;
    current->setScale(scale);
    // Centres the game across the stage: one 600 wide after scaling on a stage of 800 starts at
    // 100.
    current->setPosition((Stage::WIDTH - edition.width * scale) / 2, 0);
    Stage::current().addEventListener(edition.exitEvent, {this, &ModuleHost::leave});
    shell.addChild(current);
    setBorder(edition.borderFrame);
}

void ModuleHost::leave() {
    // The game goes first, so that `isShowingModule` is already false when the control bar
    // refreshes.
    removeCurrentGameLoader();
    shell.flow.changeTo(ScreenKey::MENU);
    Stage::current().setFrameRate(SHELL_FRAME_RATE);
    setBorder(GameBorder::FULL_WIDTH);
}

void ModuleHost::removeCurrentGameLoader() {
    // `current` is cleared before the sleep event goes out, so code that the event reaches already
    // finds no game on show. With none on show the call does nothing.
    const std::shared_ptr<classic::Module> leaving = std::exchange(current, nullptr);
    if (!leaving)
        return;
    Stage::current().removeEventListener(leaving->edition().exitEvent, {this, &ModuleHost::leave});
    MovieClip::stopAll(*leaving);
    Stage::current().dispatchEvent(Event(leaving->edition().sleepEvent));
    leaving->removeFromParent();
    leaving->moduleContext().library().releaseIdlePictures();
}

void ModuleHost::setBorder(std::string_view frame) {
    shell.border().gameBorderFrame = frame;
    shell.border().update();
    // The border has just gone on top of the control bar.
    shell.refreshGlobalControl();
}

} // namespace ks::shell
