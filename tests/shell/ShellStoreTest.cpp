#include "shell/ShotCycler.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <functional>

namespace ks::test {
namespace {

using namespace drive;

struct QuietWrites : Journey {};

TEST_F(QuietWrites, OnlyWhatThePlayerChoseIsToldWhenTheShellsStoreIsRefused) {
    const struct {
        const char* what;
        std::function<void()> act;
        bool told;
    } rows[] = {
        {"the shot cycle's first key", [] { key("0"); }, false},
        {"a longer shot cycle", [] { key("9"); }, false},
        {"a shorter shot cycle", [] { key("8"); }, false},
        {"the quality button", [] { click("BTN_Q"); }, true},
    };
    for (const auto& [what, act, told] : rows) {
        restart();
        open("menu");
        wait(1500);
        const auto cycler = make<shell::ShotCycler>(runningShell().sharedObjectDUZ(), nullptr);
        std::vector<std::string> logged;
        debug::Debug::setOutputCallback(unowned([&](const std::string& line) { logged.push_back(line); }));
        FaultyDisk::install().full = true;

        act();
        wait(1000);
        EXPECT_EQ(find("OKBtn") != nullptr, told) << what;
        EXPECT_EQ(shows("Your latest achievement or quality setting was not saved: the disk is full."), told) << what;
        EXPECT_TRUE(std::ranges::any_of(logged, [](const std::string& line) {
            return line.find("The shell's store could not be saved: the disk is full.") != std::string::npos;
        })) << what;
        if (told)
            click("OKBtn");
        cycler->destroy();
    }
}

} // namespace
} // namespace ks::test
