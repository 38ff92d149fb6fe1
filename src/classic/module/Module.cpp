/*
 * Links a classic edition to the shell through events on the stage. Requests go out as dispatches
 * on the current stage, while sleep and wake events come in through listeners added when the
 * module is first shown.
 */
#include "classic/module/Module.h"

#include "classic/module/ModuleContext.h"
#include "classic/module/ModuleEvents.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "utils/SaveUtil.h"

namespace ks::classic {

Module::Module(std::shared_ptr<ModuleContext> context) : ownContext(std::move(context)) {}

const ModuleEdition& Module::edition() const {
    return ownContext->edition();
}

void Module::requestExit() const {
    Stage::current().dispatchEvent(Event(edition().exitEvent));
}

void Module::reportMedal(std::string_view name, double value) {
    Stage::current().dispatchEvent(TextEvent(ModuleEvents::MEDAL_DATA, std::string(name) + "," + numberText(value)));
}

void Module::announceLevelEnd() {
    Stage::current().dispatchEvent(Event(ModuleEvents::AD_START));
}

void Module::requestQuality() {
    Stage::current().dispatchEvent(Event(ModuleEvents::GET_GAME_QUALITY));
}

void Module::tellThroughTheShell(FlushResult refusedSave) const {
    Stage::current().dispatchEvent(
        TextEvent(ModuleEvents::SAVES_NOTICE, utils::SaveUtil::notSaved(refusedSave, edition().title).text));
}

void Module::setUp() {
    Sprite::setUp();
    addEventListener(Event::ADDED_TO_STAGE, {this, &Module::onAddedToStage});
}

void Module::tearDown() {
    // The context goes last, so its services still work while the sprite is torn down.
    Sprite::tearDown();
    ownContext->destroy();
}

void Module::onAddedToStage() {
    // Coming back to the stage must not add the listeners again or repeat onFirstShown.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &Module::onAddedToStage});
    // Listens on the stage rather than on itself, so wake events arrive while the module is off
    // it.
    stage()->addEventListener(edition().sleepEvent, {this, &Module::onSleep});
    stage()->addEventListener(edition().wakeEvent, {this, &Module::onWake});
    onFirstShown();
}

} // namespace ks::classic
