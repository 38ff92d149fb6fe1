/*
 * Prepares the global game state for tests of the map screens, and compares the logged errors and
 * missing sounds when a test ends. The constructor fills in the maps and a playable level for each
 * castle. A test then records results with win or finish, and open builds a map from that state
 * and collects what it reports in sent. The lookups by castle number work on whichever area is
 * current at the moment of the call.
 */
#include "MapFixture.h"

#include "common/campaign/Levels.h"
#include "debug/Debug.h"
#include "engine/assets/Assets.h"
#include "engine/display/DisplayObjectRenderer.h"
#include "game/GameEvent.h"
#include "platform/display/Stage.h"
#include "sound/SoundEngine.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using game::GameEvent;

// One player with three empty objectives, the same number that win marks as done or not done.
constexpr const char* LEVEL_CODE =
    R"({"properties":[{"key":"entities","type":"bundleArray","value":[{"classname":"Player","properties":)"
    R"([{"key":"objectives","type":"bundleArray","value":[{"properties":[]},{"properties":[]},{"properties":[]}]}]}]}]})";

} // namespace

MapFixture::MapFixture() {
    Global::init(Stage::current());
    Global::loadSettings();
    Global::mapsData().addFromCSV(engine::Assets::MapsCSV.text());
    // Follows the first unlock of each area to the next one. The chain has to end in an empty
    // name, or the loop would not stop.
    for (std::string next = "grassland"; !next.empty();
         next = Global::mapsData().getMap(next)->mapsToUnlock.at(0).value()) {
        for (const std::string& id : levelsOf(next)) {
            Global::levels().addFromCSV(fmt::format("{0},Castle {0},{{}}\n", id));
            Global::levels().getLevel(id)->code = LEVEL_CODE;
        }
    }
    Global::reset();
    Global::playedMapIntro() = true;
}

MapFixture::~MapFixture() {
    // Destroyed before the comparison below, so that errors logged while the map is torn down
    // count too.
    destroyAndReset(map);
    // Tests list bare messages in the order of logging; the prefix and the trailing space of the
    // log are added here.
    for (std::string& error : expectedErrors)
        error = "ERROR:\n\t" + error + " ";
    EXPECT_EQ(debug::Debug::loggedErrors(), expectedErrors);
    EXPECT_EQ(sound::SoundEngine::instance().missingSounds(), std::set<std::string>{});
}

void MapFixture::open(std::string_view name) {
    destroyAndReset(map);
    // Set before the map is made, since the new map starts on the saved area.
    Global::setSavedMapArea(name);
    map = Stage::current().addChild(make<maps::Map>());
    map->init();
    map->addEventListener(Event::ENTER_FRAME, {map, &maps::Map::update});
    map->addEventListener(GameEvent::BACK, unowned([this] { sent.emplace_back("back"); }));
    map->addEventListener(GameEvent::LEVEL, unowned([this](GameEvent& event) {
                              sent.push_back(event.params["mapName"].toText() + " " +
                                             event.params["levelName"].toText());
                          }));
    drive::waitFrames();
}

maps::LevelNode& MapFixture::node(int castle) const {
    // A number out of range or a node of another kind throws here, so callers need no null check.
    return dynamic_cast<maps::LevelNode&>(*map->curMap()->kernel->nodes().at(castle));
}

std::shared_ptr<MovieClip> MapFixture::castle(int castle) const {
    return std::dynamic_pointer_cast<MovieClip>(
        node(castle).rendererAs<engine::DisplayObjectRenderer>()->displayObject());
}

common::Level& MapFixture::win(std::string_view id, int medals, int shots) {
    common::Level& level = *Global::levels().getLevel(id);
    level.setCompleted(true);
    level.setShots(shots);
    level.setScore(124750);
    // The first objectives are the ones completed: two medals give true, true, false.
    for (int objective = 0; objective < 3; ++objective)
        level.setObjectiveComplete(objective, objective < medals);
    return level;
}

Texts MapFixture::levelsOf(std::string_view name) {
    Texts ids;
    const auto code = Global::mapsData().getMap(name)->getCodeAsBundle();
    // Entities without a level name are skipped, and the ids keep the order of the entities.
    for (const auto& entity : code->bundles("entities"))
        if (const auto id = entity->getString("levelName"))
            ids.push_back(*id);
    return ids;
}

void MapFixture::finish(std::string_view name) {
    for (const std::string& id : levelsOf(name))
        win(id);
}

} // namespace ks::test
