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

    /// Has the sheets that are still missing rendered ahead of need, one at a time, so that no frame of a day has to.
    void createZombieList();
    /// Rendered now, if it has not been yet.
    std::shared_ptr<const ks::game::SpriteSheet> getZombieSpriteSheet(std::string_view person);
    bool hasZombieSpriteSheet(std::string_view person) const { return zombieList.contains(person); }
    /// Forgets the sheets; the zombies that are walking keep theirs.
    void destroyZombieList();

    int frameCount() const;

private:
    void prepare(std::string_view person) { getZombieSpriteSheet(person); }

    Library& library;
    utils::CallScheduler& caller;
    std::map<std::string, std::shared_ptr<const ks::game::SpriteSheet>, std::less<>> zombieList;
};

} // namespace ks::classic::game2
