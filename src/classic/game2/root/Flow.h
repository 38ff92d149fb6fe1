#pragma once

#include "classic/game2/GameContext.h"
#include "classic/game2/KPS2Event.h"
#include "classic/game2/Popups.h"
#include "classic/game2/ShellEdition.h"
#include "classic/game2/progress/Achievements.h"
#include "classic/game2/progress/Saves.h"
#include "classic/game2/root/Navigator.h"

#include <memory>
#include <string_view>

namespace ks::classic::game2 {

/// What the root shares with all of its flows.
struct RootServices {
    std::shared_ptr<GameContext> context;
    std::shared_ptr<Popups> popups;
    std::shared_ptr<Navigator> navigator;
    std::shared_ptr<Achievements> achievements;
    std::shared_ptr<Saves> saves;
};

/// One part of the root's work: it registers a few states in its `setUp`, makes their screens, and answers the events
/// of those. The root owns its flows for the whole run.
class Flow : public Object, protected RootServices {
public:
    explicit Flow(const RootServices& services) : RootServices(services), edition(ShellEdition::of(*context)) {}

protected:
    /// Whether a story's frames are pages to read in turn, or versions of which one is shown.
    enum class Paging { EveryFrame, OneFrame };

    static constexpr std::string_view MAP_MUSIC = "MapSnd", END_MUSIC = "BeatGameSnd";
    /// From a castle's fall to its popup, so that the dust can settle.
    static constexpr Millis VICTORY_DELAY = 1000;

    SaveRecord& record() const { return saves->saveObject; }
    void fadeOut(std::string_view music) const;
    /// The same as a state's end action.
    Callback<> fading(std::string_view music) {
        return {this, [this, music] { fadeOut(music); }};
    }
    /// Shows a story clip, whose button leads to another state after the last page.
    std::shared_ptr<MovieClip> showStory(std::string_view symbol, std::string_view nextState,
                                         Paging paging = Paging::EveryFrame);

    const ShellEdition& edition;
};

} // namespace ks::classic::game2
