#include "shell/ModuleHost.h"
#include "classic/module/Game1Context.h"
#include "classic/module/Module.h"
#include "platform/library/Library.h"
#include "shell/GameBorder.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;

/// Notes what the shell does to it, and leaves at the back key.
class NotingModule : public classic::Module {
public:
    NotingModule(std::string& log, std::shared_ptr<Library> library)
        : Module(make<classic::Game1Context>(classic::KPS1, std::move(library))), log(log) {}

private:
    void onFirstShown() override {
        setName("module");
        log += "start ";
        // The listener sits on the stage, so it can still be called while the module sleeps off
        // it; the check keeps a key pressed elsewhere from asking for an exit.
        stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, [this] {
                                                                if (stage())
                                                                    requestExit();
                                                            }});
    }
    // Tells whether the module was still on the stage when put to sleep, which the test below
    // expects.
    void onSleep() override { log += stage() ? "sleep " : "sleep off stage "; }
    void onWake() override { log += "wake "; }

    std::string& log;
};

struct ClassicGames : Journey {
    void offerGame1From(const char* packFile) {
        open("menu");
        runningShell().modules().registerModule(
            classic::KPS1, [this, packFile] { return make<NotingModule>(log, make<Library>(packFile)); });
    }

    static void chooseGame1() {
        click("play_mc_1");
        wait(500);
        click("=MAIN GAME");
    }

    std::string log;
};

TEST_F(ClassicGames, AGameStartsOnceIsFittedToTheStageAndSleepsBetweenVisits) {
    offerGame1From("data/test.pack");
    chooseGame1();
    EXPECT_EQ(state(), "");
    // A width of 550 is stretched to 576, a scale of about 1.047.
    EXPECT_DOUBLE_EQ(find("module")->scaleX(), 576.0 / 550);
    EXPECT_NEAR(find("module")->x(), 34.04, 0.01);
    EXPECT_EQ(runningShell().border().currentLabel(), "SIZE760");

    // Set to a rate unlike the shell's, so that the 48 found after leaving shows that the shell
    // restored its own.
    Stage::current().setFrameRate(120);
    click("BTN_EXIT");
    EXPECT_EQ(state(), "menu");
    EXPECT_FALSE(find("EXITGAME")) << "the shell leaves the back key to the game";
    EXPECT_EQ(Stage::current().frameRate(), 48);
    EXPECT_EQ(runningShell().border().currentLabel(), "SIZE864");

    chooseGame1();
    // A single start over two visits means that the same module was kept and woken, not built
    // anew.
    EXPECT_EQ(log, "start sleep wake ");
}

TEST_F(ClassicGames, AMissingFileGivesAMessageAndTheMenu) {
    offerGame1From("gamefiles/Gone.pack");
    chooseGame1();
    // The message names the game's usual pack file, not the missing one that this factory tried to
    // open.
    ASSERT_TRUE(comesToShow("gamefiles/Keepsmash1.pack"));
    EXPECT_EQ(state(), "menu");

    wait(1000);
    click("OKBtn");
    wait(500);
    EXPECT_FALSE(shows("could not be loaded"));
}

} // namespace
} // namespace ks::test
