/*
 * Shows the rank that belongs to a count of medals, which the panel keeps itself and which may run
 * ahead of the record. A change of the count only invalidates; draw then works out the level, the
 * texts and the layout from it. A level-up runs as two tweens, the first turning the icon white
 * and the second bringing its colours back, with the medal counted in between.
 */
#include "games/hud/panels/HUDRankPanel.h"

#include "common/Global.h"
#include "common/campaign/MapsData.h"
#include "common/campaign/Rank.h"
#include "platform/tween/Tweener.h"
#include "ui/RankIcon.h"
#include "utils/NumberUtil.h"
#include "utils/StringUtil.h"

#include <fmt/format.h>

namespace ks::games {

using common::Global;
using common::Rank;

namespace {

constexpr Point SIZE{300, 80};
constexpr double TEXT_LEFT = 95;
constexpr double COIN_SIZE = 15;
constexpr double WORD_GAP = 3;
constexpr Rgb WHITE = 0xFFFFFF;
constexpr GlowFilter NEW_RANK_GLOW{.color = WHITE, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 5};

} // namespace

void HUDRankPanel::addChildren() {
    setSize(SIZE.x, SIZE.y);
    _medals = Global::mapsData().totalCompletedObjectives();
    _icon = make<ui::RankIcon>(this, Global::rank().level());
    _icon->draw();
    _starBursts = {addClip(*this, "StarBurstAnim", {0, _icon->height() / 2}),
                   addClip(*this, "StarBurstAnim", {_icon->width(), _icon->height() / 2})};
    // The same clip serves both sides, so the left one is mirrored. Both rest on their last frame
    // until a new rank is revealed.
    _starBursts.front()->setScaleX(-1);
    for (const auto& burst : _starBursts)
        burst->gotoAndStop(burst->totalFrames());

    _rank = makeLabel(this, {}, 25);
    _total = makeLabel(this, {}, 18);
    _coin = addClip(*this, "GoldCoin");
    _coin->setWidth(COIN_SIZE);
    _coin->setHeight(COIN_SIZE);
    _next = makeLabel(this, {}, 18);
    _next->setBold(false);
}

// The count stops at 0, so taking a medal from an empty count changes nothing.
void HUDRankPanel::setMedals(int medals) {
    _medals = std::max(0, medals);
    invalidate();
}

// Compares two estimates and leaves the count as it is, so it has to be asked before the medals
// are added.
bool HUDRankPanel::willLevelUp(int more) const {
    return Rank::estimateLevel(_medals + more) > Rank::estimateLevel(_medals);
}

void HUDRankPanel::draw() {
    const int level = Rank::estimateLevel(_medals);
    _icon->setLevel(level);
    _rank->setText(Global::rank().getRankName(level));
    // The highest rank is known by its name, not its number, so a change of that name must be made
    // here as well.
    const bool highest = utils::StringUtil::equal(_rank->text(), "king");
    // With a maximum of 20 for the level and 17 medals it reads 3. At the highest rank it is the
    // whole count instead, as x17.
    _total->setText(highest ? fmt::format("x{}", _medals)
                            : utils::NumberUtil::comma(std::abs(Rank::getMaxMedalsForLevel(level) - _medals)));
    _next->setText(highest ? "Max rank achieved!" : "till next rank");

    // Rank and total are centred as one block: labels of 30 and 22 in a height of 80 start at 14.
    // The rest of the row builds on measured widths, so the texts must be set before.
    _rank->move(TEXT_LEFT, (height() - _rank->height() - _total->height()) / 2);
    _total->move(TEXT_LEFT, _rank->y() + _rank->height());
    _coin->setPosition(_total->x() + _total->width() + WORD_GAP, _total->y() + (_total->height() - COIN_SIZE) / 2);
    _next->move(_coin->x() + COIN_SIZE + WORD_GAP, _total->y());
}

// The medal is counted only when the tint is complete, half a second after the call. Until then
// medals() gives the old number.
void HUDRankPanel::showLevelUp(const Callback<>& onDone) {
    Tweener::main().to(
        _icon, 0.2, {.color = ColorTransform::tint(WHITE)},
        {.delay = 0.3, .ease = Ease::linear, .onComplete = {this, [this, onDone] { revealNewRank(onDone); }}});
}

void HUDRankPanel::revealNewRank(const Callback<>& onDone) {
    incMedals();
    for (const auto& burst : _starBursts)
        burst->gotoAndPlay(1);
    _icon->setFilters({NEW_RANK_GLOW});
    Tweener::main().to(_icon, 0.5, {.color = ColorTransform{}}, {.ease = Ease::elasticOut, .onComplete = onDone});
}

} // namespace ks::games
