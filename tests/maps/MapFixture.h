#pragma once

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "common/campaign/MapData.h"
#include "common/campaign/MapsData.h"
#include "harness/Driver.h"
#include "maps/Map.h"
#include "maps/MapKernel.h"
#include "maps/MapViewer.h"
#include "maps/dynamics/LevelNode.h"
#include "platform/core/Runtime.h"
#include "platform/library/MovieClip.h"

#include <gtest/gtest.h>

namespace ks::test {

using common::Global;
using Texts = std::vector<std::string>;

/// The shipped areas over stand-in levels, each named "Castle <id>" and worth three medals. The king's greeting has
/// been heard. The errors logged must be `expectedErrors`.
class MapFixture : public testing::Test {
protected:
    MapFixture();
    ~MapFixture() override;

    /// Leaves the map if it is open, and opens a new one on that area.
    void open(std::string_view area);
    std::string area() const { return map->curMap()->mapName(); }
    maps::LevelNode& node(int castle) const;
    std::shared_ptr<MovieClip> castle(int castle) const;

    static common::Level& win(std::string_view id, int medals = 3, int shots = 3);
    /// Wins all its levels.
    static void finish(std::string_view area);
    static Texts levelsOf(std::string_view area);

    Runtime runtime;
    std::shared_ptr<maps::Map> map;
    /// What the map has told the shell: "back", or the area and the level to play.
    Texts sent;
    Texts expectedErrors;
};

} // namespace ks::test
