#include "support/WayBack.h"
#include "common/Global.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/Journey.h"

#include <functional>
#include <memory>
#include <string>

namespace ks::test {
namespace {

using common::Global;

/// The way back, tried on small screens laid over the title: a panel that covers the whole stage, so that the title
/// is reached only once the panel is gone.
struct WayBack : Journey {
    void SetUp() override {
        drive::open("menu");
        ASSERT_TRUE(drive::waitUntil(way_back::atTheTitle));
    }

    static constexpr Rgb GREY = 0x808080;
    static constexpr Rgb PALE = 0xe0d8c0;
    static constexpr Rgb BUTTON = 0xa8a8a8;

    /// A filled box, which takes the pointer wherever it lies.
    static std::shared_ptr<Sprite> box(DisplayObjectContainer& parent, const Rectangle& area, std::string name = {},
                                       Rgb colour = BUTTON) {
        const auto made = parent.addChild(make<Sprite>());
        made->graphics().beginFill(colour);
        made->graphics().drawRect(area);
        made->setName(std::move(name));
        return made;
    }

    static void write(DisplayObjectContainer& parent, std::string_view text, Point at) {
        const auto field = parent.addChild(make<TextField>());
        field->setMultiline(true);
        field->setAutoSize(TextField::AutoSize::Left);
        field->setText(text);
        field->setPosition(at);
    }

    /// A panel over the whole stage.
    std::shared_ptr<Sprite> panel() {
        shown = box(Stage::current(), {0, 0, Stage::WIDTH, Stage::HEIGHT}, {}, GREY);
        return shown;
    }

    void onClick(DisplayObject& button, std::function<void()> action) {
        button.addEventListener(MouseEvent::CLICK, {shown.get(), [action = std::move(action)] { action(); }});
    }

    void close() { shown->removeFromParent(); }

    std::shared_ptr<Sprite> shown;
};

TEST_F(WayBack, ReadsTheQuestionAndNeverSaysYesToOneThatErases) {
    constexpr const char* CASTLE_HINT = "Crush the keep and leave the towers standing.";
    const struct {
        const char* question;
        /// Words elsewhere on the stage, outside the question.
        const char* beside;
        bool noCloses;
        bool back;
        bool saidYes;
    } cases[] = {
        // A hint that says "leave" does not make the question one that leaves.
        {"Would you like to start a new game?", CASTLE_HINT, true, true, false},
        // No takes this one down only after a second look; yes is never the way round it.
        {"Are you sure you want to start a new game?\nThis will erase your saved game.", "", false, false, false},
        {"Are you sure you want to start a new game?\nThis will erase your saved game.", CASTLE_HINT, true, true,
         false},
        {"Are you sure you want to reset all of your saves?", "", false, false, false},
        {"Are you sure you want to delete this save?\nThis cannot be undone.", "", false, false, false},
        // What it leaves behind is the play in progress, which every way back gives up.
        {"Are you sure you want to leave the builder?\nYou will lose any unsaved progress.", "", false, true, true},
        {"Would you like to log in now?", "", false, false, false},
    };
    for (const auto& [question, beside, noCloses, back, saidYes] : cases) {
        const auto stage = panel();
        write(*stage, beside, {20, 20});
        const auto dialog = stage->addChild(make<Sprite>());
        dialog->setPosition(300, 200);
        box(*dialog, {0, 0, 320, 160}, {}, PALE);
        write(*dialog, question, {10, 10});
        bool yes = false;
        const auto yesButton = box(*dialog, {20, 110, 80, 30}, "yes_btn");
        write(*yesButton, "YES", {45, 115});
        onClick(*yesButton, [&] {
            yes = true;
            close();
        });
        const auto noButton = box(*dialog, {220, 110, 80, 30}, "no_btn");
        write(*noButton, "NO", {250, 115});
        onClick(*noButton, [&, noCloses] {
            if (noCloses)
                close();
        });

        const testing::AssertionResult result = backToTheTitle("question");
        EXPECT_EQ(static_cast<bool>(result), back) << question << "\n" << result.message();
        EXPECT_EQ(yes, saidYes) << question;
        if (!back && std::string_view(question).find("erase") != std::string_view::npos)
            EXPECT_NE(std::string_view(result.message()).find("would erase"), std::string_view::npos) << question;
        close();
    }
}

TEST_F(WayBack, TakesOnlyAButtonThatThePlayerSees) {
    const struct {
        const char* where;
        double alpha;
        /// Of the box that the button lies in.
        double boxAlpha;
        Rectangle area;
        bool covered;
        bool back;
    } cases[] = {
        {"in plain sight", 1, 1, {400, 300, 60, 30}, false, true},
        {"transparent", 0, 1, {400, 300, 60, 30}, false, false},
        {"in a transparent box", 1, 0, {400, 300, 60, 30}, false, false},
        {"faint", 0.1, 1, {400, 300, 60, 30}, false, false},
        {"covered", 1, 1, {400, 300, 60, 30}, true, false},
        {"mostly below the stage", 1, 1, {400, Stage::HEIGHT - 4, 60, 30}, false, false},
    };
    for (const auto& [where, alpha, boxAlpha, area, covered, back] : cases) {
        const auto stage = panel();
        const auto holder = stage->addChild(make<Sprite>());
        holder->setAlpha(boxAlpha);
        const auto button = box(*holder, area, "close_btn");
        button->setAlpha(alpha);
        onClick(*button, [this] { close(); });
        if (covered)
            box(*stage, area.inflated(10, 10));

        const testing::AssertionResult result = backToTheTitle("button");
        EXPECT_EQ(static_cast<bool>(result), back) << where << "\n" << result.message();
        close();
    }
}

TEST_F(WayBack, ClicksTheKingsLinesWhereTheyShow) {
    // Where a click lands that does not look: the button lying there would be pressed as the lines close.
    constexpr Point NOT_LOOKING{100, 500};
    panel();
    Global::showCharacterSpeech("Off to the title with you.", {}, {shown.get(), [this] { close(); }});
    const auto button = box(Stage::current(), {NOT_LOOKING.x - 40, NOT_LOOKING.y - 40, 80, 80}, "build_btn");
    bool pressed = false;
    button->addEventListener(MouseEvent::CLICK, {button.get(), [&pressed] { pressed = true; }});

    const testing::AssertionResult result = backToTheTitle("the king's lines");
    EXPECT_TRUE(result) << result.message();
    EXPECT_FALSE(pressed) << "the click went through to what lies elsewhere";
    button->removeFromParent();
}

} // namespace
} // namespace ks::test
