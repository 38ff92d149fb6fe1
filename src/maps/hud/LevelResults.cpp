/*
 * Turns a level's stored result into a list of finished widgets, which the caller adds to its own
 * container from top to bottom. `resultRows` decides from the level's state which rows apply, and
 * the helpers build one each: a fitted label, a box of medals, or a crown beside a percentage.
 */
#include "maps/hud/LevelResults.h"

#include "common/campaign/Level.h"
#include "maps/hud/PanelText.h"
#include "platform/core/Numbers.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/Box.h"
#include "utils/NumberUtil.h"

#include <fmt/format.h>

namespace ks::maps {
namespace {

using common::Level;
using utils::NumberUtil;

constexpr double FONT_SIZE = 20;
constexpr double CROWN_HEIGHT = 25;
constexpr int UNEARNED_FRAME = 1;
constexpr int EARNED_FRAME = 2;

std::shared_ptr<Component> textRow(const std::string& text, double maxWidth) {
    const auto label = make<Label>();
    label->setTextColor(PANEL_INK);
    setFittedText(*label, text, FONT_SIZE, maxWidth);
    return label;
}

std::shared_ptr<Component> medalRow(const Level& level) {
    const auto row = make<HBox>();
    row->setName("medals_mc");
    // One coin for each objective, earned or not, so the row also shows how many are still to be
    // won.
    for (int objective = 0; objective < level.totalObjectives(); ++objective)
        row->addChild(Library::main().createClip("GoldCoinGraphic"))
            ->gotoAndStop(level.getObjectiveComplete(objective) ? EARNED_FRAME : UNEARNED_FRAME);
    // The box is laid out here because the level dialog reads the row's width and height to centre
    // it.
    row->draw();
    return row;
}

std::shared_ptr<Component> crownRow(double destroyed) {
    const auto row = make<HBox>();
    row->setSpacing(2);
    row->setAlignment(Box::Alignment::Center);
    const auto crown = row->addChild(Library::main().createClip("CrownAnimGraphic"));
    crown->setName("crown_mc");
    // The share, a fraction, picks the frame: in a clip of 20 frames, 0.5 stops at frame 10. The
    // label below shows the same share as 50%.
    crown->gotoAndStop(toInt32(roundHalfUp(destroyed * crown->totalFrames())));
    crown->setScale(CROWN_HEIGHT / crown->height());
    addLabel(*row, FONT_SIZE, numberText(roundHalfUp(destroyed * 100)) + "%");
    row->draw();
    return row;
}

} // namespace

std::vector<std::shared_ptr<Component>> resultRows(const Level& level, double maxWidth) {
    std::vector<std::shared_ptr<Component>> rows;
    if (!level.completed())
        return rows;
    if (level.totalCompletedObjectives() > 0) {
        const char* plural = level.shots() == 1 ? "" : "s";
        rows = {textRow(fmt::format("Defeated in {} shot{}", NumberUtil::comma(level.shots()), plural), maxWidth),
                textRow("Best Score: " + NumberUtil::comma(level.score()), maxWidth), medalRow(level)};
    }
    // Independent of the medals, so a won level can yield 0, 1, 3 or 4 rows.
    if (level.usedBackup())
        rows.push_back(crownRow(level.backupPercent()));
    return rows;
}

} // namespace ks::maps
