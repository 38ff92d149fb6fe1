/*
 * Compares the two settings classes on devices, quality, full screen and context menus, and then
 * checks the game's cursors. Much of the state belongs to the runtime or the stage and not to an
 * object: the device verdict, the shared menu and the registered cursors. Each test therefore
 * creates its own Runtime before it touches any of them.
 */
#include "game/ClassicSettings.h"
#include "game/GameSettings.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ContextMenu.h"
#include "platform/display/Sprite.h"
#include "platform/host/Cursors.h"
#include "platform/library/MovieClip.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

namespace ks::test {
using game::ClassicSettings;
using game::GameSettings;

TEST(Settings, TheShellAndGameTwoJudgeDevicesDifferently) {
    const struct {
        DeviceProfile device;
        bool ios, android, classicMobile;
    } cases[] = {{DeviceProfile::desktop(), false, false, false},
                 {DeviceProfile::androidPhone(), false, true, false},
                 {DeviceProfile::iosPhone(), true, false, true},
                 {{"iPad OS", "Android"}, true, false, false}};
    for (const auto& row : cases) {
        Runtime runtime({.device = row.device});
        EXPECT_EQ(ClassicSettings::isMobile(), row.classicMobile) << row.device.os;
        EXPECT_EQ(GameSettings::isMobile(), row.ios || row.android) << row.device.os;
        // The device changes after the first question, yet the answers below still follow the row:
        // the verdict is reached once per runtime and then kept.
        runtime.device = {"iPhone", ""};
        EXPECT_EQ(GameSettings::isMobileIOS(), row.ios) << row.device.os;
        EXPECT_EQ(GameSettings::isMobileAndroid(), row.android) << row.device.os;
    }
}

TEST(Settings, OnlyTheShellsQualityReachesTheStage) {
    Runtime runtime;
    Stage& stage = Stage::current();
    const auto classic = make<ClassicSettings>();
    for (int repeat = 0; repeat < 2; ++repeat)
        EXPECT_EQ(classic->toggleQuality(&stage), "medium");
    stage.setQuality(StageQuality::Best);
    // The answer is again "medium", whatever quality the stage was given directly.
    EXPECT_EQ(classic->toggleQuality(&stage), "medium");
    EXPECT_EQ(make<ClassicSettings>(false)->toggleQuality(&stage), "");

    const auto store = Store::open("Shell", "settings");
    store->data().set("QUALITY", "MED");
    GameSettings::setShellStore(store);
    GameSettings::refreshQuality(&stage);
    EXPECT_EQ(stage.quality(), StageQuality::Best);
    EXPECT_EQ(GameSettings::toggleQuality(&stage), "MED");
    // The names do not match the stage's qualities word for word: here MED goes with Low.
    EXPECT_EQ(stage.quality(), StageQuality::Low);
}

TEST(Settings, EachEditionCountsOnlyItsOwnKindOfFullScreen) {
    Runtime runtime;
    Stage& stage = Stage::current();
    EXPECT_TRUE(make<ClassicSettings>()->toggleFullScreen(&stage));
    // The stage is already in the classic kind of full screen, but GameSettings does not count
    // that. Its first toggle therefore still switches on, and its second returns the stage to
    // normal.
    EXPECT_TRUE(GameSettings::toggleFullScreen(&stage));
    EXPECT_FALSE(GameSettings::toggleFullScreen(&stage));
    EXPECT_EQ(stage.displayState(), DisplayState::Normal);
}

TEST(Settings, TheContextMenuIsSharedAndKeyedByCaption) {
    Runtime runtime;
    const auto first = make<Sprite>();
    const auto second = make<Sprite>();
    std::string called;
    GameSettings::initContextMenu(*first, {"Version 1"});
    GameSettings::addContextMenuItem(*second, "Go", unowned([&] { called += "early"; }));
    GameSettings::addContextMenuItem(*second, "Go", unowned([&] { called += "late"; }));

    const auto& items = first->contextMenu()->items;
    // The items were added through the second sprite and are read through the first, which works
    // because both share one menu.
    ASSERT_EQ(items.size(), 3);
    EXPECT_FALSE(items[0].enabled);
    EXPECT_TRUE(items[1].separatorBefore);
    EXPECT_FALSE(items[2].separatorBefore);
    items[1].onSelect();
    // The later call with the same caption took over the handler, and the earlier one does not run
    // as well.
    EXPECT_EQ(called, "late");

    runtime.device = DeviceProfile::iosPhone();
    const auto onPhone = make<Sprite>();
    make<ClassicSettings>()->addContextMenuItem(*onPhone, "Go");
    // On this device no menu is created, so adding an item leaves the sprite without one.
    EXPECT_EQ(onPhone->contextMenu(), nullptr);
}

TEST(Settings, EveryCursorFitsItsSquareAndHasInkAtItsHotSpot) {
    Runtime runtime;
    const std::pair<const char*, Point> cursors[] = {
        {"CursorReticuleGraphic", {15, 15}}, {"CursorXGraphic", {10, 10}},  {"CursorDefaultGraphic", {1, 1}},
        {"CursorSelectGraphic", {1, 1}},     {"CursorMoveGraphic", {1, 1}}, {"CursorRotateGraphic", {3, 8}},
        {"CursorGrabGraphic", {8, 8}}};
    for (const auto& [symbol, ink] : cursors) {
        const auto clip = make<MovieClip>(symbol);
        const Rectangle bounds = clip->getBounds(clip.get());
        // The union equals the 32 by 32 square only if the clip's bounds lie entirely within it.
        EXPECT_EQ(bounds.united({0, 0, 32, 32}), Rectangle(0, 0, 32, 32)) << symbol;
        GameSettings::addCursor(symbol, *clip, 1, 1000, 30, {}, true);
        const auto& frames = Cursors::current().pictures()->frames;
        // The last frame was given as 1000, so this also shows that the range is cut to the clip's
        // length.
        ASSERT_EQ(frames.size(), clip->totalFrames()) << symbol;
        EXPECT_EQ(frames.back()->width(), bounds.width) << symbol;
        EXPECT_GT(frames.back()->alphaAt(ink), 128) << symbol;
    }
}

TEST(Settings, CursorsNeedFramesInOrderAndADeviceWithAPointer) {
    Runtime runtime({.device = DeviceProfile::androidPhone()});
    const auto clip = make<MovieClip>("CursorXGraphic");
    // A first frame after the last is refused even on a device that takes no cursors.
    EXPECT_THROW(GameSettings::addCursor("x", *clip, 3, 2), RangeError);
    // A proper range is accepted here without an exception, but registers nothing.
    GameSettings::addCursor("x", *clip);
    EXPECT_FALSE(Cursors::current().has("x"));
}

} // namespace ks::test
