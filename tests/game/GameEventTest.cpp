/*
 * Checks that a cloned event shares its params record, so a value set through the clone shows in
 * the original, and that the event's text form is stable.
 */
#include "game/GameEvent.h"

#include <gtest/gtest.h>

namespace ks::test {
using game::GameEvent;

TEST(GameEvent, AlwaysHasARecordWhichItsClonesShare) {
    const GameEvent event(GameEvent::LEVEL_UP, 0);
    dynamic_cast<GameEvent&>(*event.clone()).params.set("index", 2);
    EXPECT_EQ(event.params["index"], Value(2));
    EXPECT_EQ(event.toString(), R"([GameEvent type="gameEvent_levelUp" bubbles=false cancelable=true eventPhase=2])");
}

} // namespace ks::test
