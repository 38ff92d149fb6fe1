/*
 * Fills a grid with one item for each achievement that the edition does not ignore. The back
 * button announces a return to the map.
 */
#include "classic/game2/menus/AchievementList.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/ShellEdition.h"
#include "classic/game2/progress/Achievements.h"
#include "platform/library/Library.h"

namespace ks::classic::game2 {
namespace {

constexpr int COLUMNS = 4;
constexpr Point CELL{182.5, 69};

} // namespace

AchievementList::AchievementList(const std::shared_ptr<GameContext>& context)
    : Screen(context, ShellEdition::of(*context).symbols.achievementList) {}

void AchievementList::init(const Achievements& achievements) {
    onClick("back_btn", {this, [this] { announce(KPS2Event::GOTO_MAP); }});
    const auto list = clip("list_mc");
    for (int id = 0; id < AchievementTable::total; ++id) {
        if (achievements.ignoreAchievement(id))
            continue;
        // The number of items already placed gives the next cell, so ignored achievements leave no
        // holes. With 5 placed, the next goes to column 1, row 1, at (182.5, 69). This must be
        // worked out before addChild raises the count.
        const int column = list->numChildren() % COLUMNS, row = list->numChildren() / COLUMNS;
        const auto item = context().library().createClip(ShellEdition::of(context()).symbols.achievementItem);
        // Frame 2 shows an achievement that the player has, frame 1 one still to be won.
        item->gotoAndStop(achievements.hasAchievement(id) ? 2 : 1);
        item->setFieldText("name_txt", achievements.table.entries[id].name);
        item->setFieldText("desc_txt", achievements.description(id));
        list->addChild(item)->setPosition(column * CELL.x, row * CELL.y);
    }
}

} // namespace ks::classic::game2
