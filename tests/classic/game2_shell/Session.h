#pragma once

#include "classic/game2/Main.h"
#include "harness/Driver.h"
#include "platform/core/Runtime.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ks::classic::game2 {
class Game;
}

namespace ks::test {

class FakeOnlineService;

/// A king in a hut, with gold for one throw.
std::string hutCode();

/// Stands in for the shell: runs an edition of game 2 on the stage, and keeps what it is told. The campaign has the
/// shape of the real one, but every castle is a hut.
class Session : public testing::Test {
protected:
    ~Session() override { quit(); }

    /// A new run on the same saves, as far as the menu.
    void launch(const classic::ModuleEdition& edition);
    /// The same after replacing the edition's stored record.
    void launchWith(const classic::ModuleEdition& edition, const Value& stored);
    /// A record of a campaign in which every castle was crushed with so many throws.
    static Value finishedCampaign(const classic::ModuleEdition& edition, int throws);
    FakeOnlineService& goOnline();
    /// As the shell does after the module's exit.
    void reenter();

    /// Clicks, and lets any popup finish fading.
    static void choose(const drive::Spot& button);
    /// From the world view to a castle's level.
    void enterCastle(int region, int province, int dizero);
    /// Waits out the level's opening.
    classic::game2::Game& game() const;
    /// Wins the level after so many throws.
    void crush(int shots) const;

    classic::game2::Navigator& navigator() const { return *main->services().navigator; }
    classic::game2::SaveRecord& record() const { return main->services().saves->saveObject; }
    Value stored() const { return main->services().context->store().getData(); }
    std::string state() const { return navigator().state(); }
    bool hears(std::string_view sound) const { return main->services().context->sound().isPlaying(sound); }
    /// The symbol of the popup that is showing, if one is.
    std::string popup() const;
    static int frameOf(std::string_view clip);
    /// How often the shell has heard an event, or a medal.
    int heard(std::string_view message) const;

    ScratchFolder saveFolder;
    std::optional<Runtime> runtime;
    std::shared_ptr<classic::game2::Main> main;

private:
    /// Fails the test if a sound was missing.
    void quit();
    void listenAsShell(const classic::ModuleEdition& edition);

    std::vector<std::string> messages;
};

} // namespace ks::test
