#pragma once

#include "classic/game1/battle/Battle.h"
#include "utils/time/FrameTime.h"

namespace ks::classic::game1 {

/// A battle on the stage with no module round it, run at its edition's frame rate: for the solver, the tests and the
/// benchmark. It needs a `Runtime`.
class Range : public Object {
public:
    explicit Range(const Edition& edition);

    /// Starts a battle of the campaign, on a frame from which recorded throws replay.
    void open(const DizeroCode& castle, int upgrade, bool withTutorial = false);
    /// Empty if the castle just opened stays as it was built, with nobody hurt, and falls asleep.
    std::string faultUnaided() const;

    const ContextPtr context;
    const std::shared_ptr<Battle> battle;

private:
    void setUp() override;
    void tearDown() override;
    void onFrame();

    utils::FrameTime clock;
};

/// The highest ammunition index of a player who has won the castles before this one, and no others.
int ammunitionAt(int level, const Edition& edition);

} // namespace ks::classic::game1
