#pragma once

#include "classic/game2/Screen.h"

namespace ks::classic::game2 {

class Achievements;

/// The grid of an edition's achievements, as they stand when it is made. The map shows it in a popup.
class AchievementList : public Screen {
public:
    explicit AchievementList(const std::shared_ptr<GameContext>& context);

    void init(const Achievements& achievements);
};

} // namespace ks::classic::game2
