#include "Session.h"

#include "classic/game2/core/siege/Trebuchet.h"
#include "classic/game2/core/undead/UndeadGame.h"
#include "classic/game2/utils/KPS2Globals.h"
#include "platform/core/Numbers.h"
#include "platform/display/BitmapData.h"

#include <fmt/format.h>
#include <string>
#include <vector>

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;

/// Longer than the market takes to fade in.
constexpr int FADE_FRAMES = 20;
/// Longer than a jolt of the field takes to settle.
constexpr int JOLT_FRAMES = 8;
constexpr int JOLTS = 4;

class UndeadDayEnd : public Session {
protected:
    void startFirstDay() {
        launch(KPS2BZ);
        choose("undead_btn");
        choose("continue_btn");
        ASSERT_TRUE(drive::shows("DAY 1"));
    }

    void resumeAt(int dayNumber) {
        launchWith(KPS2BZ, Value::record({{"hasUndeadSave", true},
                                          {"undeadDay", dayNumber},
                                          {"undeadProjectiles", Value::list({"rw"})}}));
        main->services().context->makesPictures = false;
        choose("undead_btn");
        choose("nextDay_btn");
        ASSERT_TRUE(drive::shows(fmt::format("DAY {}", dayNumber)));
    }

    UndeadGame& day() const { return dynamic_cast<UndeadGame&>(*navigator().screen()); }

    std::vector<std::shared_ptr<Zombie>> zombies() const {
        std::vector<std::shared_ptr<Zombie>> found;
        for (const auto& block : day().blocks)
            if (auto zombie = std::dynamic_pointer_cast<Zombie>(block))
                found.push_back(std::move(zombie));
        return found;
    }

    /// Puts each zombie that comes at the trebuchet, or kills it, until the day is over.
    void endTheDay(bool arrive) {
        ASSERT_TRUE(drive::waitUntil(
            [&] {
                if (day().state() == Level::State::Ended)
                    return true;
                for (const auto& zombie : zombies())
                    if (arrive)
                        zombie->p.x = day().trebuchet->x();
                    else
                        zombie->kill();
                return false;
            },
            300'000));
    }

    /// Where the root puts its popups and its screens, the index of the child that holds the object.
    int layerOf(const DisplayObject& object) const {
        const DisplayObject* holder = &object;
        while (holder->parent() != main.get())
            holder = holder->parent();
        return main->getChildIndex(holder);
    }
};

// The notice of an achievement earned in a day's last moments is still up when the day ends, and the market that
// opens then must not bury it under its dimming and its awning.
TEST_F(UndeadDayEnd, AnAchievementNoticeStaysAboveTheMarketThatTheDaysEndOpens) {
    ASSERT_NO_FATAL_FAILURE(startFirstDay());
    main->services().context->makesPictures = false;
    main->services().popups->showAchievement("NOBODY MOVE!", "Misfire a projectile.", 1'000'000);
    ASSERT_NO_FATAL_FAILURE(endTheDay(false));
    drive::wait(320);
    ASSERT_EQ(popup(), "UndeadMarketPopup");
    const auto notice = drive::find("=NOBODY MOVE!");
    const auto market = drive::find("nextDay_btn");
    ASSERT_TRUE(notice && market);
    EXPECT_GT(layerOf(*notice), layerOf(*market));
}

// The day that has ended stays paused, but there is nothing to resume: the word stays out of sight over the field, and
// under the popup that follows while it fades in, until the next day starts.
TEST_F(UndeadDayEnd, PausedIsOutOfSightFromTheDaysEndUntilTheNextDayStarts) {
    const struct {
        const char* end;
        bool lost;
        const char* popup;
    } cases[] = {
        {"won", false, "UndeadMarketPopup"},
        {"lost", true, "GameOverPopup"},
    };
    for (const auto& [end, lost, expectedPopup] : cases) {
        SCOPED_TRACE(end);
        ASSERT_NO_FATAL_FAILURE(resumeAt(2));
        ASSERT_NO_FATAL_FAILURE(endTheDay(lost));
        std::vector<int> framesSayingPaused;
        for (int frame = 0; frame < FADE_FRAMES; ++frame) {
            EXPECT_TRUE(day().isPaused());
            if (drive::find("paused_txt"))
                framesSayingPaused.push_back(frame);
            drive::waitFrames();
        }
        EXPECT_EQ(framesSayingPaused, std::vector<int>{});
        EXPECT_EQ(popup(), expectedPopup);

        choose(lost ? "replay_btn" : "nextDay_btn");
        if (lost)
            choose("nextDay_btn");
        ASSERT_TRUE(drive::shows(fmt::format("DAY {}", lost ? 2 : 3)));
        choose("menu_btn");
        EXPECT_TRUE(drive::find("paused_txt")) << "a day under way says that it is paused";
        choose("no_btn");
        EXPECT_FALSE(drive::find("paused_txt"));
    }
}

// A jolt moves the field and its strip inside the screen's frame; what comes into view at each edge is more of the
// sky, the scenery and the strip, never the bare screen.
TEST_F(UndeadDayEnd, AJoltOfTheFieldLeavesNoEdgeOfTheScreenBare) {
    ASSERT_NO_FATAL_FAILURE(startFirstDay());
    const Rectangle screen = KPS2Globals::screenArea;
    const auto bareEdgePixels = [&] {
        BitmapData picture(toInt32(screen.width), toInt32(screen.height), true, 0);
        picture.draw(*main);
        int bare = 0;
        for (int x = 0; x < picture.width(); ++x)
            for (const int y : {0, picture.height() - 1})
                bare += picture.getPixel32(x, y) >> 24 != 0xFF;
        for (int y = 0; y < picture.height(); ++y)
            for (const int x : {0, picture.width() - 1})
                bare += picture.getPixel32(x, y) >> 24 != 0xFF;
        return bare;
    };
    ASSERT_EQ(bareEdgePixels(), 0) << "at rest";

    // Arrivals jolt the field by the most; each jolt goes a way of its own.
    std::vector<std::string> bareFrames;
    for (int jolt = 0; jolt < JOLTS; ++jolt) {
        ASSERT_TRUE(drive::waitUntil([&] { return !zombies().empty(); }));
        zombies().front()->p.x = day().trebuchet->x();
        drive::waitFrames();
        for (int frame = 0; frame < JOLT_FRAMES; ++frame) {
            if (const int bare = bareEdgePixels())
                bareFrames.push_back(fmt::format("jolt {}, frame {}: {} pixels", jolt, frame, bare));
            drive::waitFrames();
        }
    }
    EXPECT_EQ(bareFrames, std::vector<std::string>{});
}

} // namespace
} // namespace ks::test
