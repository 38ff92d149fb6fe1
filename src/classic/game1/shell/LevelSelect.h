#pragma once

#include "classic/game1/Context.h"

namespace ks::classic::game1 {

/// The base edition's map, with the castles along one road. Owned by the module while it shows.
class LevelSelect : public MovieClip {
public:
    LevelSelect(const Context& context, int unlockedLevels, Callback<int> onChosen);

protected:
    void setUp() override;

private:
    void setUpDizero(int level);
    void caption(std::string_view title, std::string_view remark);

    int unlockedLevels;
    Callback<int> onChosen;
};

} // namespace ks::classic::game1
