#pragma once

#include "support/Answering.h"
#include "support/Asking.h"
#include "support/ClassicEditions.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ks::test {

/// The editions of one classic game: "Keepsmash1" or "Keepsmash2".
inline std::vector<ClassicEdition> editionsOf(std::string_view game) {
    std::vector<ClassicEdition> editions;
    for (const ClassicEdition& edition : CLASSIC_EDITIONS)
        if (std::string_view(edition.edition).starts_with(game))
            editions.push_back(edition);
    return editions;
}

/// A classic edition's menu on fresh saves, the disk full once the menu is up, where the game's notice of a refused
/// save and the shell's messages take their turns.
struct ClassicOnAFullDisk : Journey {
    void openOnAFullDisk(const std::string& edition, const char* menuButton) {
        std::filesystem::remove_all(saves.path);
        restart();
        drive::open("module " + edition);
        ASSERT_TRUE(drive::waitUntil([&] { return drive::find(menuButton) != nullptr; })) << edition;
        drive::wait(500);
        FaultyDisk::install().full = true;
    }

    /// Whoever raises the first, the game or the shell, one message is up at a time and each is answered in its turn.
    void expectOneMessageAtATime(const std::vector<ClassicEdition>& editions) {
        for (const auto& [edition, menuButton] : editions) {
            for (const bool gameFirst : {true, false}) {
                const std::string where =
                    std::string(edition) + (gameFirst ? ", the game's first" : ", the shell's first");
                openOnAFullDisk(edition, menuButton);
                if (gameFirst) {
                    saveTheClassicGame();
                    drive::wait(100);
                    storeTheQuality();
                } else {
                    storeTheQuality();
                    saveTheClassicGame();
                }
                const std::vector<std::string> answered =
                    answerAll({notices::SHELL_NOT_SAVED_FULL, notices::PROGRESS_NOT_SAVED_FULL});
                EXPECT_EQ(std::set(answered.begin(), answered.end()),
                          (std::set<std::string>{notices::PROGRESS_NOT_SAVED_FULL, notices::SHELL_NOT_SAVED_FULL}))
                    << where;
                EXPECT_EQ(answered.size(), 2u) << where;
                EXPECT_TRUE(reachable(menuButton)) << where << ": the game is played on";
            }
        }
    }

    /// Saves refused while the game's notice is up or waits are told once, and one refused after the answer again.
    void expectEachRefusalToldOnce(const std::vector<ClassicEdition>& editions) {
        for (const auto& [edition, menuButton] : editions) {
            ASSERT_NO_FATAL_FAILURE(openOnAFullDisk(edition, menuButton));
            // Refused at once, and again while the notice is up.
            saveTheClassicGame();
            saveTheClassicGame();
            drive::wait(700);
            saveTheClassicGame();
            EXPECT_EQ(answerAll({notices::PROGRESS_NOT_SAVED_FULL}).size(), 1u) << edition;
            // Refused again once it has been answered, which the player is told anew.
            saveTheClassicGame();
            EXPECT_EQ(answerAll({notices::PROGRESS_NOT_SAVED_FULL}).size(), 1u) << edition << ", a later refusal";
            EXPECT_TRUE(reachable(menuButton)) << edition;
        }
    }
};

} // namespace ks::test
