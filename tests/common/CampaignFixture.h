#pragma once

#include "common/Global.h"
#include "common/Shell.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "debug/Debug.h"
#include "platform/core/Runtime.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace ks::test {

using common::Global;
using debug::Debug;
using Texts = std::vector<std::string>;

class RecordingShell : public common::Shell {
public:
    void submitSteamAchievement(const std::string& name, double, bool) override { reached.push_back(name); }
    void updateGameBorder(Stage&) override { ++borderRaises; }

    Texts reached;
    int borderRaises = 0;
};

/// A started hub over a small campaign: the overview, "grassland" (levels g0 and g1), which unlocks "snow" (s0 to
/// s49) and "forest" (f0, in a group of its own). Every level has three objectives.
class CampaignFixture : public testing::Test {
protected:
    void SetUp() override { restart(); }

    /// Starts a new run over the same save folder, in which `beforeInit` can break the disk.
    void restart(const std::function<void()>& beforeInit = [] {});

    static std::string levelRow(const std::string& id);
    static std::string areaCell(const Texts& levelIds);
    static void win(const std::string& id, int medals = 3);
    bool logged(std::string_view part) const;

    ScratchFolder folder;
    /// Where each run keeps its stores; empty keeps them in memory, as a run whose save folder cannot be used does.
    std::filesystem::path storeFolder = folder.path;
    Texts log;
    std::shared_ptr<RecordingShell> shell;
    std::optional<Runtime> runtime;
};

} // namespace ks::test
