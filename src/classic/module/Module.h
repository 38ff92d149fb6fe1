#pragma once

#include "classic/module/ModuleEdition.h"
#include "platform/display/Sprite.h"
#include "platform/store/Store.h"

#include <memory>
#include <string_view>

namespace ks::classic {

class ModuleContext;

/// The root of a classic edition. The shell makes it when the edition is first chosen and keeps it for the run; from
/// then on the two talk only through events on the stage, which the module also hears while it is off the stage.
class Module : public Sprite {
public:
    const ModuleEdition& edition() const;
    ModuleContext& moduleContext() const { return *ownContext; }

    /// Asks the shell to return to its title menu, which it does before this returns.
    void requestExit() const;

    static void reportMedal(std::string_view name, double value);
    static void announceLevelEnd();
    /// The answer reaches the listeners of `ModuleEvents::GAME_QUALITY` before this returns.
    static void requestQuality();
    /// Has the shell tell the player that the edition's progress could not be saved, in words that name the edition:
    /// for a module off the stage, whose own pop-ups nobody would see, and where no other word of its saves can come.
    void tellThroughTheShell(FlushResult refusedSave) const;

protected:
    explicit Module(std::shared_ptr<ModuleContext> context);

    void setUp() override;
    void tearDown() override;

    /// The module has reached the stage for the first time.
    virtual void onFirstShown() = 0;
    /// The shell is about to take it off the stage.
    virtual void onSleep() = 0;
    /// The shell has put it back.
    virtual void onWake() = 0;

private:
    void onAddedToStage();

    std::shared_ptr<ModuleContext> ownContext;
};

} // namespace ks::classic
