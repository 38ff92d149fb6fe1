/*
 * Shows the road map at the player's progress, with a button for each castle that captions itself
 * under the mouse and passes its index to `onChosen` when clicked. The progress is fixed at
 * construction, so a new count needs a new screen.
 */
#include "classic/game1/shell/LevelSelect.h"

#include "classic/game1/shell/BaseProgress.h"
#include "platform/display/InputEvents.h"

#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

/// Of every castle but the next to be played.
constexpr double SMALL = 0.8;

} // namespace

LevelSelect::LevelSelect(const Context& context, int unlockedLevels, Callback<int> onChosen)
    : MovieClip(context.library(), "KPS1_MapMC"), unlockedLevels(unlockedLevels), onChosen(std::move(onChosen)) {}

void LevelSelect::setUp() {
    MovieClip::setUp();
    // Frames count from 1: no castle won shows frame 1, and all 24 won show frame 25.
    gotoAndStop(unlockedLevels + 1);
    for (int level = 0; level < BaseProgress::CASTLES; ++level)
        setUpDizero(level);
}

void LevelSelect::setUpDizero(int level) {
    const auto button = clip(fmt::format("c{}", level));
    // With 5 unlocked, castles 0 to 4 are crushed and small, castle 5 is new and full size, and
    // those from 6 on are small and not interactive. With 24, every castle is crushed and none is
    // full size.
    const bool crushed = level < unlockedLevels;
    button->gotoAndStop(crushed ? 2 : 1);
    button->setScale(level == unlockedLevels ? 1 : SMALL);
    setInteractive(*button, level <= unlockedLevels);

    const auto describe = [this, level, crushed] {
        // Players count from 1, so castle 0 reads as 1.
        caption(fmt::format("- DIZERO {} -", level + 1), crushed ? "Crushed" : "* NEW *");
    };
    button->addEventListener(MouseEvent::ROLL_OVER, {this, describe});
    button->addEventListener(MouseEvent::ROLL_OUT, {this, [this] { caption("Main Map", "Choose a Dizero"); }});
    button->addEventListener(MouseEvent::CLICK, {this, [this, level] { onChosen(level); }});
}

void LevelSelect::caption(std::string_view title, std::string_view remark) {
    setFieldText("level_txt", title);
    setFieldText("score_txt", remark);
}

} // namespace ks::classic::game1
