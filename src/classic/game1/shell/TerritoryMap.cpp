/*
 * Draws the map in two levels, an overview of territories and one area of castles at a time, and
 * reports choices through the callbacks in Options. setUp reads the progress once to fill in
 * scores, medals and button states, so a change in progress needs a new map. All areas exist from
 * the start, and options.openArea alone decides which is visible. One pop-up, shared by every
 * castle, is filled and moved on roll-over.
 */
#include "classic/game1/shell/TerritoryMap.h"

#include "platform/display/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

constexpr double HIGHLIGHT_ALPHA = 0.1;
constexpr Seconds HIGHLIGHT_FADE = 0.2;

/// The pop-up hangs above its castle, or below one that is too near the top, and keeps clear of the sides.
Point popUpPlace(Point castle) {
    constexpr double RISE = 150;
    constexpr double DROP = 25;
    constexpr double SIDE_MARGIN = 170;
    // A castle at y 120 is above the limit of 150, so its pop-up goes to 145; one at y 300 gets
    // 150. An x of 90 is moved in to 170.
    return {std::clamp(castle.x, SIDE_MARGIN, WIDTH - SIDE_MARGIN), castle.y + (castle.y < RISE ? DROP : -RISE)};
}

} // namespace

TerritoryMap::TerritoryMap(ContextPtr context, const Levels& levels, const BonanzoProgress& progress, Options options)
    : MovieClip(context->library(), "NewMapMC"), context(std::move(context)), levels(levels), progress(progress),
      options(std::move(options)) {}

void TerritoryMap::setUp() {
    MovieClip::setUp();
    for (int territory = 0; territory < BonanzoProgress::TERRITORIES; ++territory)
        setUpTerritory(territory);
    showAreas();
    child("popUp_mc")->setAlpha(0);
    // Otherwise the pop-up could take the pointer from the castle under it and set off that
    // castle's roll-out.
    setInteractive(*clip("popUp_mc"), false);
    child<TextField>("popUp_mc.name_txt")->setShrinkToFit(true);
    setFieldText("medals_txt", fmt::format("{} of {}", progress.total().gold, BonanzoProgress::CASTLES));
    onClick(*this, "back_btn", {this, &TerritoryMap::handleBack});
}

void TerritoryMap::setUpTerritory(int territory) {
    // The comparison includes the limit: at 0 the first territory is open, at 3 territories 0 to 3
    // are.
    const bool open = territory <= progress.unlockedLevels();
    const BonanzoProgress::Tally tally = progress.territory(territory);

    MovieClip& button = *clip(fmt::format("t{}", territory));
    // Invisible at rest, yet it still hears the pointer; rolling over only raises it to a faint
    // highlight.
    button.setAlpha(0);
    button.setButtonMode(true);
    setInteractive(button, open);
    button.addEventListener(MouseEvent::ROLL_OVER,
                            {this, [this, &button] { fade(button, HIGHLIGHT_ALPHA, HIGHLIGHT_FADE); }});
    button.addEventListener(MouseEvent::ROLL_OUT, {this, [this, &button] { fade(button, 0, HIGHLIGHT_FADE); }});
    button.addEventListener(MouseEvent::CLICK, {this, [this, territory] { openArea(territory); }});

    const auto label = clip(fmt::format("tx{}", territory));
    label->setVisible(open);
    label->setFieldText("score_txt", fmt::format("{} of {}", tally.crushed, tally.castles));
    label->child("medal_mc")->setVisible(tally.allGold());

    // Castles are numbered within their territory on the clips, but levels run through the whole
    // table, so the territory's start is added.
    for (int i = 0; i < tally.castles; ++i)
        setUpDizero(*clip(fmt::format("a{}.c{}", territory, i)), BonanzoProgress::TERRITORY_STARTS[territory] + i);
}

void TerritoryMap::setUpDizero(MovieClip& button, int level) {
    button.gotoAndStop(progress.bestShots(level) ? 2 : 1);
    button.addEventListener(MouseEvent::ROLL_OVER, {this, [this, &button, level] { describe(button, level); }});
    button.addEventListener(MouseEvent::ROLL_OUT, {this, [this] { fade(*child("popUp_mc"), 0, 0.1); }});
    button.addEventListener(MouseEvent::CLICK, {this, [this, level] { options.onChosen(level); }});
}

void TerritoryMap::fade(DisplayObject& object, double opacity, Seconds time) const {
    // Overwriting the running tweens keeps a quick roll-over and roll-out from pulling the same
    // object two ways.
    context->tweener().to(&object, time, {.alpha = opacity}, {.overwrite = Overwrite::All});
}

void TerritoryMap::openArea(std::optional<int> area) {
    // Set first, because showAreas reads it. The owner is told last and can keep the area for the
    // next map.
    options.openArea = area;
    showAreas();
    options.onAreaChanged(area);
}

void TerritoryMap::showAreas() {
    // An empty optional equals no number, so in the overview every area is hidden.
    for (int territory = 0; territory < BonanzoProgress::TERRITORIES; ++territory)
        child(fmt::format("a{}", territory))->setVisible(territory == options.openArea);
}

void TerritoryMap::handleBack() {
    if (options.openArea)
        openArea(std::nullopt);
    else
        options.onLeave();
}

void TerritoryMap::describe(const DisplayObject& button, int level) {
    const auto popUp = clip("popUp_mc");
    // The button's position is relative to its area clip, while the pop-up lies on the map itself,
    // so the area's matrix converts it.
    const Point place = popUpPlace(button.parent()->matrix().transform(button.position()));
    context->tweener().to(popUp, 0.4, {.x = place.x, .y = place.y, .alpha = 1},
                          {.ease = Ease::cubicOut, .overwrite = Overwrite::All});

    const DizeroCode& castle = levels.at(level);
    const auto best = progress.bestShots(level);
    popUp->setFieldText("name_txt", castle.name);
    popUp->setFieldText("creator_txt", "by " + castle.creator);
    // Gives "1 Shot", "3 Shots", or nothing for a castle without a best score.
    popUp->setFieldText("shots_txt", best ? fmt::format("{} Shot{}", *best, *best == 1 ? "" : "s") : "");
    popUp->clip("medals_mc")->gotoAndStop(medalFrame(progress.medal(level)));
    // MEDAL_NAMES must keep the order of castle.medals, since one index serves both.
    for (size_t i = 0; i < castle.medals.size(); ++i)
        popUp->setFieldText(fmt::format("{}_txt", MEDAL_NAMES[i]), std::to_string(castle.medals[i]));
}

} // namespace ks::classic::game1
