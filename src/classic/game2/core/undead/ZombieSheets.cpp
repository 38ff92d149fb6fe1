/*
 * Renders the walk of each kind of zombie into a sheet and keeps it under the person's code.
 * createZombieList() spreads the missing sheets over time through the scheduler, and
 * getZombieSpriteSheet() renders one on the spot if it is asked for sooner. Both ways fill the
 * same map, so a delayed call that finds its sheet there has nothing left to do.
 */
#include "classic/game2/core/undead/ZombieSheets.h"

#include "classic/game2/enums/CharacterMaterial.h"
#include "game/SpriteSheet.h"
#include "platform/display/BitmapData.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/library/Timeline.h"
#include "utils/CallScheduler.h"

#include <utility>

namespace ks::classic::game2 {
namespace {

using ks::game::SpriteSheet;

// With the 10 columns of GRID this gives 100 cells, a bitmap of 660 by 1010 units. The frames of
// the walk have to fit into them.
constexpr int ROWS = 10;
constexpr Millis TIME_BETWEEN_SHEETS = 250;
/// Zombies are only ever seen from far away.
constexpr double PIXELS_PER_UNIT = 1;

} // namespace

void ZombieSheets::createZombieList() {
    // A level that has been left since the last call took the calls that were still waiting along.
    const Callback<std::string_view> preparing{this, &ZombieSheets::prepare};
    caller.removeCall(preparing);
    Millis delay = 0;
    // The delay grows for missing sheets alone: with three missing, they come after 250, 500 and
    // 750 ms. The codes are views of constants, so they are still valid when the calls come.
    for (const std::string_view person : CharacterMaterial::characters)
        if (!hasZombieSpriteSheet(person))
            caller.addCall(delay += TIME_BETWEEN_SHEETS, preparing, std::tuple(person));
}

std::shared_ptr<const SpriteSheet> ZombieSheets::getZombieSpriteSheet(std::string_view person) {
    if (const auto known = zombieList.find(person); known != zombieList.end())
        return known->second;

    const auto zombie = CharacterMaterial::getZombieGraphic(library, person);
    const auto pose = [&](int cell, Point corner) {
        if (cell >= zombie->totalFrames())
            return SpriteSheet::Pose::End;
        zombie->setPosition(corner);
        zombie->gotoAndStop(cell);
        return SpriteSheet::Pose::Draw;
    };
    auto bitmap =
        std::make_shared<BitmapData>(GRID.tileWidth * GRID.columns, GRID.tileHeight * ROWS, true, 0, PIXELS_PER_UNIT);
    SpriteSheet::fromCallback(*bitmap, *zombie, pose, GRID);
    return zombieList[std::string(person)] = std::make_shared<SpriteSheet>(std::move(bitmap));
}

void ZombieSheets::destroyZombieList() {
    // Waiting calls have to go too, or they would fill the map again after it was cleared.
    caller.removeCall(Callback<std::string_view>{this, &ZombieSheets::prepare});
    zombieList.clear();
}

int ZombieSheets::frameCount() const {
    return library.timeline("ZombieAnim").frames;
}

} // namespace ks::classic::game2
