/*
 * Follows one right click from the module's context menu to the frame rate overlay that an added
 * item creates, and on to the click that removes it.
 */
#include "classic/module/Game2Context.h"
#include "debug/DebugSystemUtil.h"
#include "harness/Driver.h"
#include "platform/display/Graphics.h"

#include <gtest/gtest.h>

namespace ks::test {

TEST(ModuleContextMenu, ARightClickLeadsToTheFrameRateOverlay) {
    Runtime runtime;
    const auto context = make<classic::Game2Context>(classic::KPS2);
    const auto game = Stage::current().addChild(make<Sprite>());
    // The filled rectangle gives the sprite an area for the pointer to hit; the click at 400, 300
    // falls inside it.
    game->graphics().beginFill(0x7DB8DC);
    game->graphics().drawRect(0, 0, 800, 550);
    context->settings().initContextMenu(*game, {"Keepsmash 2"});
    context->settings().addContextMenuItem(*game, "Show Frame Rate",
                                           {game, [&] { make<debug::DebugSystemUtil>(game.get()); }});

    drive::rightClick({400, 300});
    EXPECT_TRUE(drive::shows("Keepsmash 2"));
    drive::click("=Show Frame Rate");
    drive::wait(2000);
    EXPECT_FALSE(drive::shows("Keepsmash 2"));
    EXPECT_TRUE(drive::shows("FPS "));
    drive::click("frameRateOverlay");
    EXPECT_FALSE(drive::shows("FPS "));
}

} // namespace ks::test
