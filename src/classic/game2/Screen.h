#pragma once

#include "classic/game2/KPS2Event.h"
#include "platform/library/MovieClip.h"

#include <memory>
#include <string_view>

namespace ks::classic::game2 {

class GameContext;

/// A laid-out screen of the module. The root owns it for one stay in its state: it puts the screen on the stage, calls
/// the subclass's `init`, then `update` once a frame, and `destroy`, which it may do from within any of its events.
class Screen : public MovieClip {
public:
    virtual void update() {}

    GameContext& context() const { return *moduleContext; }
    /// A screen never leaves by itself: it asks the root.
    void announce(EventType<KPS2Event> type, KPS2Params params = {});

protected:
    Screen(std::shared_ptr<GameContext> context, std::string_view symbol);

    void onClick(std::string_view button, const Callback<>& action);

private:
    std::shared_ptr<GameContext> moduleContext;
};

} // namespace ks::classic::game2
