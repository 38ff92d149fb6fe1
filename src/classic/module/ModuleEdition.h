#pragma once

#include "platform/core/Event.h"

#include <array>
#include <string_view>

namespace ks::classic {

/// One of the four classic editions, as far as the shell and its module both have to know it.
struct ModuleEdition {
    static constexpr std::string_view FOLDER = "gamefiles/";
    static constexpr std::string_view EXTENSION = ".pack";
    /// Of every module's own stage.
    static constexpr double HEIGHT = 550;

    int game;
    bool isExpansion;
    /// What the player calls it, in the words that the shell shows for it.
    std::string_view title;
    /// Of its data, from the program's folder.
    std::string_view path;
    double width;
    std::string_view borderFrame;
    /// On the stage: the shell is about to take the module off, has put it back, or is asked to leave it.
    EventType<Event> sleepEvent;
    EventType<Event> wakeEvent;
    EventType<Event> exitEvent;

    /// "Keepsmash2BZ". It also keeps the edition's stores apart from their namesakes.
    constexpr std::string_view name() const {
        return path.substr(FOLDER.size(), path.size() - FOLDER.size() - EXTENSION.size());
    }

    /// The edition with this path or name, or null.
    static constexpr const ModuleEdition* find(std::string_view pathOrName);
};

inline constexpr ModuleEdition KPS1{.game = 1,
                                    .isExpansion = false,
                                    .title = "Keepsmash",
                                    .path = "gamefiles/Keepsmash1.pack",
                                    .width = 760,
                                    .borderFrame = "SIZE760",
                                    .sleepEvent = {"gotoSleepKPS1"},
                                    .wakeEvent = {"wakeFromSleepKPS1"},
                                    .exitEvent = {"VintaraExitEventKPS1"}};
inline constexpr ModuleEdition KPS1BZ{.game = 1,
                                      .isExpansion = true,
                                      .title = "Keepsmash: Bonanzo",
                                      .path = "gamefiles/Keepsmash1BZ.pack",
                                      .width = 760,
                                      .borderFrame = "SIZE760",
                                      .sleepEvent = {"gotoSleepKPS1BZ"},
                                      .wakeEvent = {"wakeFromSleepKPS1BZ"},
                                      .exitEvent = {"VintaraExitEventKPS1BZ"}};
inline constexpr ModuleEdition KPS2{.game = 2,
                                    .isExpansion = false,
                                    .title = "Keepsmash 2",
                                    .path = "gamefiles/Keepsmash2.pack",
                                    .width = 800,
                                    .borderFrame = "SIZE800",
                                    .sleepEvent = {"gotoSleepKPS2"},
                                    .wakeEvent = {"wakeFromSleepKPS2"},
                                    .exitEvent = {"VintaraExitEventKPS2"}};
inline constexpr ModuleEdition KPS2BZ{.game = 2,
                                      .isExpansion = true,
                                      .title = "Keepsmash 2 Bonanzo",
                                      .path = "gamefiles/Keepsmash2BZ.pack",
                                      .width = 800,
                                      .borderFrame = "SIZE800",
                                      .sleepEvent = {"gotoSleepKPS2BZ"},
                                      .wakeEvent = {"wakeFromSleepKPS2BZ"},
                                      .exitEvent = {"VintaraExitEventKPS2BZ"}};

inline constexpr std::array MODULE_EDITIONS{&KPS1, &KPS1BZ, &KPS2, &KPS2BZ};

constexpr const ModuleEdition* ModuleEdition::find(std::string_view pathOrName) {
    for (const ModuleEdition* edition : MODULE_EDITIONS) {
        if (pathOrName == edition->path || pathOrName == edition->name())
            return edition;
    }
    return nullptr;
}

} // namespace ks::classic
