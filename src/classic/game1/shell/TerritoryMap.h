#pragma once

#include "classic/game1/Context.h"
#include "classic/game1/shell/BonanzoProgress.h"

namespace ks::classic::game1 {

/// The expansion's map: an overview of the territories, each of which opens into a view of its castles.
/// Owned while it shows by the module, whose progress and table it reads.
class TerritoryMap : public MovieClip {
public:
    struct Options {
        /// None is the overview.
        std::optional<int> openArea;
        Callback<std::optional<int>> onAreaChanged;
        Callback<int> onChosen;
        Callback<> onLeave;
    };

    TerritoryMap(ContextPtr context, const Levels& levels, const BonanzoProgress& progress, Options options);

protected:
    void setUp() override;

private:
    void setUpTerritory(int territory);
    void setUpDizero(MovieClip& button, int level);
    void openArea(std::optional<int> area);
    void showAreas();
    void handleBack();
    void describe(const DisplayObject& button, int level);
    void fade(DisplayObject& object, double opacity, Seconds time) const;

    ContextPtr context;
    const Levels& levels;
    const BonanzoProgress& progress;
    Options options;
};

} // namespace ks::classic::game1
