#pragma once

#include "game/GameEvent.h"
#include "platform/display/DisplayObject.h"
#include "shell/ScreenKeys.h"

#include <initializer_list>
#include <memory>

namespace ks::shell {

class Main;
class ScreenFlow;

using game::GameEvent;

/// One state of the shell: it makes a screen, turns the screen's events into changes of state, and destroys it.
/// The `ScreenFlow` owns it for the whole run.
class ScreenState : public Object {
public:
    explicit ScreenState(Main& shell);

    virtual void start() {}
    virtual void update() {}
    virtual void complete() { destroyAndReset(screen); }

protected:
    template <class Screen>
    std::shared_ptr<Screen> show(std::shared_ptr<Screen> made) {
        present(made);
        return made;
    }

    void on(GameEvent::Type event, const Callback<GameEvent&>& handler) { screen->addEventListener(event, handler); }
    void changeOn(GameEvent::Type event, const char* key);
    void restartOn(GameEvent::Type event);

    /// While completing: whether the state that follows is one of these.
    bool nextIsOneOf(std::initializer_list<const char*> keys) const;

    Main& shell;
    ScreenFlow& flow;
    std::shared_ptr<DisplayObject> screen;

private:
    void present(std::shared_ptr<DisplayObject> made);
};

} // namespace ks::shell
