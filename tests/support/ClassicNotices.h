#pragma once

#include "platform/store/SaveFolder.h"
#include "support/Answering.h"
#include "support/Asking.h"
#include "support/ClassicEditions.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"

#include <filesystem>
#include <fmt/format.h>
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

    /// A save of the edition's store that another store's save makes while the edition is off the stage, once the
    /// save folder was deleted and made again, and that the disk refuses, is told by the shell where the player is,
    /// in one sentence that names the edition; the game's next visit has nothing more to tell.
    void expectAWriteBackRefusedOffTheStageToldWhereThePlayerIs(const std::vector<ClassicEdition>& editions) {
        for (const auto& [edition, menuButton] : editions) {
            SCOPED_TRACE(edition);
            const std::string named = fmt::format("Your progress in {} could not be saved because the disk is full.",
                                                  classic::ModuleEdition::find(edition)->title);
            std::filesystem::remove_all(saves.path);
            restart();
            // As the game's start-up claims it, which makes a folder deleted since again.
            runtime->provide(std::make_shared<SaveFolder>(SaveFolder::claim(saves.path)));
            drive::open("module " + std::string(edition));
            ASSERT_TRUE(drive::waitUntil([&] { return reachable(menuButton); }, SETTLING));
            drive::key("Back");
            ASSERT_TRUE(reaches("menu"));
            drive::wait(1000);

            // The folder made again by the shell's save takes every other store but the edition's.
            std::filesystem::remove_all(saves.path);
            FaultyDisk::install().fullFor = [stored = std::string(edition) + "+"](const std::filesystem::path& file) {
                return file.filename().string().starts_with(stored);
            };
            storeTheQuality();
            EXPECT_EQ(answerAll({notices::SHELL_NOT_SAVED_FULL, notices::WANDREL_NOT_SAVED_FULL,
                                 notices::WANDREL_NAMED_NOT_SAVED_FULL, named, notices::PROGRESS_NOT_SAVED_FULL}),
                      std::vector<std::string>{named})
                << "on the title";
            EXPECT_TRUE(reachable("BTN_Q")) << "the title is played on";

            FaultyDisk::install();
            drive::open("module " + std::string(edition));
            ASSERT_TRUE(drive::waitUntil([&] { return drive::find(menuButton) != nullptr; }, SETTLING));
            EXPECT_EQ(answerAll({named, notices::PROGRESS_NOT_SAVED_FULL}), std::vector<std::string>{})
                << "told again at the next visit";
            EXPECT_TRUE(reachable(menuButton));
        }
    }
};

} // namespace ks::test
