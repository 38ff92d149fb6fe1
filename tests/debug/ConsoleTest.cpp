/*
 * Drives the debug console through real input and checks what it shows, keeps and copies. The
 * fixture sets the console up on the stage, and each test then finds its parts by dotted paths
 * below "debugConsole". Positions follow from a stage of 864 by 576, of which the console takes
 * the full width and the lower 40 percent unless maximized.
 */
#include "ConsoleFixture.h"
#include "platform/display/Sprite.h"
#include "platform/host/Host.h"

namespace ks::test {
using debug::Debug;

namespace {

/// As the shell sets it up.
class Console : public ConsoleFixture {
protected:
    Console() {
        Debug::init(stage, false);
        Debug::formatOutput(true, true, false, true);
        Debug::setOutputLevel(Debug::LEVEL_ALL);
    }

    void clickButton(const std::string& name) { click(boundsOf("debugConsole." + name).centre()); }
    std::shared_ptr<Sprite> content() const { return stage.child<Sprite>("debugConsole.messages.content"); }
    double scrolled() const { return content()->scrollRect()->y; }
};

} // namespace

TEST_F(Console, AnErrorOpensItAtTheBottomAboveEverything) {
    Debug::warn("only a warning");
    EXPECT_FALSE(console().isOpen());
    Debug::error("No such castle");
    stage.addChild(make<Sprite>());

    EXPECT_TRUE(console().isOpen());
    EXPECT_EQ(stage.children().back()->name(), "debugConsole");
    const Rectangle bounds = boundsOf("debugConsole");
    EXPECT_EQ(bounds.width, 864);
    // 0.4 * 576 = 230.4, so the tolerance is there for a height that binary fractions cannot hold
    // exactly.
    EXPECT_NEAR(bounds.height, 230.4, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 576, 1e-9);
    const auto& message = dynamic_cast<TextField&>(*content()->children().back());
    EXPECT_TRUE(message.text().ends_with("] ERROR:\n\tNo such castle "));
    EXPECT_EQ(message.textColor(), 0xFF5555);
    EXPECT_EQ(stage.findChild("debugConsole.input_txt"), nullptr);
}

TEST_F(Console, GraveClosesItButOnlyCtrlShiftGraveOpensIt) {
    const struct {
        Modifiers held;
        bool open;
    } presses[] = {{{}, false}, {{.ctrlKey = true}, false}, {{true, true}, true}, {{}, false}};
    for (const auto& row : presses) {
        press(Key::GRAVE, row.held);
        EXPECT_EQ(console().isOpen(), row.open);
    }
    EXPECT_EQ(stage.pick({400, 500}), &stage) << "a closed console must not take clicks";
}

TEST_F(Console, ItsButtonsCopyMaximizeAndClose) {
    console().output("first");
    // Clearing empties the visible output only. The copy below still yields "first", and the
    // notice about copying is then the sole visible message.
    console().clear();
    console().open();
    clickButton("copy_btn");
    EXPECT_EQ(Host::current().clipboard(), "first\n");
    EXPECT_EQ(console().getOutput(), "Output copied to clipboard.");
    clickButton("maximize_btn");
    EXPECT_EQ(boundsOf("debugConsole"), Rectangle(0, 0, 864, 576));
    clickButton("maximize_btn");
    EXPECT_FALSE(console().maximized());
    clickButton("close_btn");
    EXPECT_FALSE(console().isOpen());
}

TEST_F(Console, ListsTheLatestMessagesAndScrollsByWheelAndThumb) {
    for (int i = 0; i < 257; ++i)
        console().output(std::to_string(i));
    console().open();
    // Of the messages 0 to 256 the oldest 123 have left the visible output, while the history
    // still begins at 0.
    EXPECT_TRUE(console().getOutput().starts_with("123"));
    EXPECT_TRUE(console().getHistory().starts_with("0\n1\n"));

    const double bottom = scrolled();
    // The list already stands at its end, so this step is clamped and moves nothing. Only the
    // opposite step counts: 3 * 4 = 12 pixels up.
    player.mouseWheel(-3);
    player.mouseWheel(3);
    EXPECT_EQ(scrolled(), bottom - 12);
    player.mouseDown(boundsOf("debugConsole.messages.vertical_thumb").centre());
    player.mouseMove({0, 0});
    runtime.advanceFrames();
    EXPECT_EQ(scrolled(), 0);
    player.mouseUp({0, 0});
    // A new message brings the list back to its end, even though the player had scrolled to the
    // top.
    console().output("new");
    runtime.advanceFrames();
    EXPECT_NEAR(scrolled(), bottom, 1e-6);
}

TEST_F(Console, LongLinesWrapOrGetAThumb) {
    console().output(std::string(300, 'x'));
    console().open();
    EXPECT_FALSE(stage.child("debugConsole.messages.horizontal_thumb")->visible());
    auto style = console().style();
    style.wordWrap = false;
    // A height of 10 is not taken over: the style reads back 230.4, the share of the stage.
    style.height = 10;
    console().setStyle(style);
    EXPECT_TRUE(stage.child("debugConsole.messages.horizontal_thumb")->visible());
    EXPECT_DOUBLE_EQ(console().style().height, 230.4);
}

TEST_F(Console, WithoutAStageItKeepsNothing) {
    // Never passed through Debug::init, so it has no stage, and each call below must do nothing
    // instead of failing.
    const auto inert = make<debug::DebugConsole>();
    inert->output("text");
    inert->open();
    inert->maximize();
    inert->addCommand("go", {});
    EXPECT_FALSE(inert->isOpen() || inert->maximized() || inert->hasCommand("go"));
    EXPECT_EQ(inert->getHistory() + inert->getOutput(), "");
}

} // namespace ks::test
