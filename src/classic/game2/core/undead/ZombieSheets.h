#pragma once

#include "game/TileGrid.h"
#include "platform/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ks::inline platform {
class Library;
}
namespace ks::game {
class SpriteSheet;
}
namespace ks::utils {
class CallScheduler;
}

namespace ks::classic::game2 {

/// The walk of each kind of zombie, rendered once into a sheet that all of that kind share. The context owns it.
class ZombieSheets : public Object {
public:
    static constexpr ks::game::TileGrid GRID{.tileWidth = 66, .tileHeight = 101, .columns = 10};

    ZombieSheets(Library& library, utils::CallScheduler& caller) : library(library), caller(caller) {}

    /// Has the sheets rendered ahead of need, one at a time. Only the first call counts.
    void createZombieList();
    /// Rendered now, if it has not been yet.
    std::shared_ptr<const ks::game::SpriteSheet> getZombieSpriteSheet(std::string_view person);
    /// Forgets the sheets; the zombies that are walking keep theirs.
    void destroyZombieList();

    int frameCount() const;

private:
    Library& library;
    utils::CallScheduler& caller;
    std::map<std::string, std::shared_ptr<const ks::game::SpriteSheet>, std::less<>> zombieList;
    bool scheduled = false;
};

} // namespace ks::classic::game2
