#pragma once

#include "classic/game1/Modules.h"
#include "classic/game1/battle/Battle.h"
#include "classic/game1/shell/MainKPS1BZ.h"
#include "classic/game1/shell/PreloaderKPS1BZ.h"
#include "classic/module/ModuleEvents.h"
#include "harness/Driver.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ks::classic::game1 {

/// What a visible field shows.
inline std::string textOf(std::string_view name) {
    const auto field = std::dynamic_pointer_cast<TextField>(drive::find(name));
    return field ? field->text() : "(not showing)";
}

/// The frame of a visible clip, or 0.
inline int frameOf(std::string_view name) {
    const auto clip = std::dynamic_pointer_cast<MovieClip>(drive::find(name));
    return clip ? clip->currentFrame() : 0;
}

/// The volumes at which a sound is playing.
inline std::vector<double> playing(std::string_view sound) {
    std::vector<double> volumes;
    for (const auto& channel : Mixer::current().channels())
        if (channel->isPlaying() && channel->sound().name() == sound)
            volumes.push_back(channel->volume());
    return volumes;
}

/// An edition alone on the stage, with a note of all that it tells the shell.
class ModuleFixture : public testing::Test {
protected:
    ~ModuleFixture() override { quit(); }

    /// Begins a new run on the same saves.
    void launch(const Edition& edition, DeviceProfile device = DeviceProfile::desktop()) {
        quit();
        // As the game's claim makes the folder before the run starts: no save makes it.
        std::filesystem::create_directories(saves.path);
        runtime.emplace(RuntimeOptions{.device = std::move(device), .saveFolder = saves.path});
        root = edition.isExpansion ? createExpansionModule() : createBaseModule();
        Stage& stage = Stage::current();
        stage.addEventListener(ModuleEvents::MEDAL_DATA,
                               unowned([this](TextEvent& event) { told.push_back(event.text); }));
        for (const auto type : {ModuleEvents::AD_START, root->edition().exitEvent})
            stage.addEventListener(type, unowned([this](Event& event) { told.push_back(event.type()); }));
        stage.addChild(root);
    }

    /// Launches on a store that holds the record, given as JSON.
    void launchWith(const Edition& edition, std::string_view json) {
        launch(edition);
        store().setDataFromObject(Value::fromJson(json));
        store().save();
        launch(edition);
    }

    Main& main() const {
        const auto preloader = std::dynamic_pointer_cast<PreloaderKPS1BZ>(root);
        return preloader ? *preloader->main() : static_cast<Main&>(*root);
    }
    utils::SaveUtil& store() const { return root->moduleContext().store(); }
    std::vector<std::string> takeTold() { return std::exchange(told, {}); }

    /// Answers a pop-up, and lets it fade.
    static void answer(const drive::Spot& button) {
        drive::click(button);
        drive::wait(300);
    }

    test::ScratchFolder saves;
    std::optional<Runtime> runtime;
    std::shared_ptr<Module> root;

private:
    void quit() {
        if (root)
            EXPECT_EQ(static_cast<Game1Context&>(root->moduleContext()).sound().missingSounds(),
                      std::set<std::string>{});
        destroyAndReset(root);
        runtime.reset();
        told.clear();
    }

    std::vector<std::string> told;
};

} // namespace ks::classic::game1
