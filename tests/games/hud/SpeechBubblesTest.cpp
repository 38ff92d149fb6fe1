#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "engine/dynamics/Entity.h"
#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/hud/panels/HUDSpeechBubble.h"
#include "games/hud/panels/HudPanel.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using games::Game;

/// The castles are shared out between this many runs, which ctest can make side by side.
constexpr int SHARES = 8;
constexpr Point OPEN_SKY{600, 150};
/// Time for a king's line to fade once it is clicked.
constexpr Millis SPEECH_FADE = 250;
/// Longer than the start of a level takes to show its medals and put them away again.
constexpr Millis BRIEFING_LIMIT = 12'000;
/// A panel's bounds hold its shadow and the rim of its frame, which a line may touch and still be read.
constexpr double PANEL_RIM = 5;
/// The level's kernel.
constexpr double STEPS_PER_SECOND = 30;

struct Shown {
    const DisplayObject* object;
    Rectangle bounds;
    bool isLine;
};

/// The characters' lines that can be seen and the HUD's panels, in the order they are drawn.
void gather(const DisplayObject& root, double alpha, std::vector<Shown>& shown) {
    for (const auto& child : root.asContainer()->children()) {
        const double seen = alpha * child->alpha();
        if (!child->visible() || seen <= 0)
            continue;
        const bool isLine = dynamic_cast<const games::HUDSpeechBubble*>(child.get()) != nullptr;
        if (isLine || dynamic_cast<const games::HudPanel*>(child.get()))
            shown.push_back({child.get(), child->getBounds(nullptr), isLine});
        if (child->asContainer())
            gather(*child, seen, shown);
    }
}

std::string textOf(const DisplayObject& bubble) {
    std::string text;
    for (const auto& child : bubble.asContainer()->children())
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            text = label->text();
    return text;
}

std::shared_ptr<Game> runningGame() {
    std::shared_ptr<Game> game;
    const bool started = waitUntil([&] {
        const auto& screens = runningShell().children();
        game = screens.empty() ? nullptr : std::dynamic_pointer_cast<Game>(screens.back());
        return game && game->isInitialized();
    });
    if (!started)
        throw Error("The level did not start. On the stage:\n" + tree());
    return game;
}

struct LinesInSight : Journey, testing::WithParamInterface<int> {
    /// Lets the start of the level run its course, and notes every line that a panel drawn later covers.
    /// Returns whether the king spoke, each of his lines clicked away as soon as it shows.
    bool watchBriefing(std::string_view level, std::string_view start) {
        const auto game = runningGame();
        bool kingSpoke = false;
        bool briefed = false;
        const bool ended = waitUntil(
            [&] {
                if (Global::showingDialog()) {
                    kingSpoke = true;
                    press(OPEN_SKY);
                    release();
                    wait(SPEECH_FADE);
                }
                std::vector<Shown> shown;
                gather(Stage::current(), 1, shown);
                for (auto line = shown.begin(); line != shown.end(); ++line) {
                    if (!line->isLine)
                        continue;
                    const auto key = fmt::format("{} ({}): \"{}\"", level, start, textOf(*line->object));
                    heard.insert(key);
                    for (auto panel = line + 1; panel != shown.end(); ++panel)
                        if (!panel->isLine && line->bounds.intersects(panel->bounds.inflated(-PANEL_RIM, -PANEL_RIM))) {
                            const Seconds now = game->kernel()->loop() / STEPS_PER_SECOND;
                            auto [sighting, _] = hidden.try_emplace(key, Sighting{now, line->bounds});
                            sighting->second.where = sighting->second.where.united(line->bounds);
                        }
                }
                const bool panelShown = std::ranges::any_of(shown, [](const Shown& one) { return !one.isLine; });
                briefed = briefed || panelShown;
                return briefed && !panelShown;
            },
            BRIEFING_LIMIT);
        // A castle without medals shows no panel at all, and so hides nothing.
        EXPECT_TRUE(ended || game->player()->activeObjectives.empty()) << level << " kept its panel up";
        return kingSpoke;
    }

    /// When a line was first covered, and all the places where it stood while it was.
    struct Sighting {
        Seconds when;
        Rectangle where;
    };
    std::map<std::string, Sighting> hidden;
    std::set<std::string> heard;
};

TEST_P(LinesInSight, NoCastleLineIsSpokenUnderAPanelOfTheHud) {
    const std::vector<std::string> levels = [] {
        open("menu");
        return Global::levels().getLevelNames();
    }();
    ASSERT_GE(levels.size(), 160u);
    for (size_t index = GetParam(); index < levels.size(); index += SHARES) {
        const std::string& level = levels[index];
        open("menu");
        open("level " + level);
        const bool kingSpoke = watchBriefing(level, "first play");
        // Played again, the castle skips the king and shows its medals at once.
        if (kingSpoke) {
            click("restart_btn");
            watchBriefing(level, "played again");
        }
    }
    // Each share holds castles whose people speak while their medals are shown.
    EXPECT_FALSE(heard.empty());
    for (const auto& [line, sighting] : hidden)
        ADD_FAILURE() << fmt::format(
            "{} is covered from {:.1f} s, standing within ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", line, sighting.when,
            sighting.where.x, sighting.where.y, sighting.where.right(), sighting.where.bottom());
}

INSTANTIATE_TEST_SUITE_P(Castles, LinesInSight, testing::Range(0, SHARES));

} // namespace
} // namespace ks::test
