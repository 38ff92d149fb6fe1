/*
 * Writes a small campaign as CSV text and starts a run on it. Level and area contents are built as
 * bundles, turned into JSON and packed into one CSV cell each. `restart` replaces the runtime and
 * the shell, initialises the hub, then adds the levels, the maps and finally resets. `win`
 * afterwards changes the loaded levels directly, without playing them.
 */
#include "CampaignFixture.h"

#include "engine/common/BundleObjectSerializer.h"
#include "engine/dynamics/EntityBundle.h"
#include "platform/display/Stage.h"

namespace ks::test {
namespace {

using namespace engine;

// JSON holds commas and quotes, so the cell is wrapped in quotes and each inner quote is doubled:
// {"a":1} becomes "{""a"":1}". Without this the commas would split the row.
std::string codeCell(std::vector<BundlePtr> entities) {
    Bundle bundle;
    bundle.putBundleArray("entities", std::move(entities));
    std::string cell;
    for (const char c : BundleObjectSerializer::toJson(bundle))
        cell.append(c == '"' ? 2 : 1, c);
    return '"' + cell + '"';
}

} // namespace

std::string CampaignFixture::levelRow(const std::string& id) {
    const auto player = std::make_shared<EntityBundle>("Player");
    // Three empty objectives are enough, as `win` only marks them by index. The player stands
    // between two blocks, so code that reads the level has to find it by kind and not by position.
    player->putBundleArray("objectives", {makeBundle(), makeBundle(), makeBundle()});
    player->putBundleArray("projectiles",
                           {makeBundle({{"total", 3}}), makeBundle({{"total", 2}, {"isInfinite", id == "f0"}})});
    const auto block = [](const char* kind) { return std::make_shared<EntityBundle>("Block", kind); };
    return id + ",Castle," + codeCell({block("wood"), player, block("stone")}) + "\n";
}

std::string CampaignFixture::areaCell(const Texts& levelIds) {
    std::vector<BundlePtr> entities{std::make_shared<EntityBundle>("MapPlayer")};
    for (const std::string& id : levelIds)
        entities.emplace_back(std::make_shared<EntityBundle>("LevelNode"))->putString("levelName", id);
    return codeCell(entities);
}

void CampaignFixture::restart(const std::function<void()>& beforeInit) {
    // The old runtime is destroyed before the next is built, so two runs never overlap on one save
    // folder. The shell is new as well and starts with empty records, but `log` keeps the lines of
    // earlier runs.
    runtime.reset();
    runtime.emplace(RuntimeOptions{.saveFolder = storeFolder});
    shell = std::make_shared<RecordingShell>();
    runtime->provide<common::Shell>(shell);
    Debug::setOutputLevel(Debug::LEVEL_ALL);
    Debug::setOutputCallback(unowned([this](const std::string& line) { log.push_back(line); }));
    // The runtime is up here but the hub has read nothing yet, so a fault set now already meets
    // the loading of the settings.
    beforeInit();
    Global::init(Stage::current());
    Global::loadSettings();

    Texts snow;
    std::string rows = levelRow("g0") + levelRow("g1");
    // The number is taken from the size before the id is added, so the ids run from "s0" to "s49"
    // and stay in step with the rows.
    while (snow.size() < 50)
        rows += levelRow(snow.emplace_back("s" + std::to_string(snow.size())));
    Global::levels().addFromCSV(rows, "campaign");
    Global::levels().addFromCSV(levelRow("f0"), "forest");
    Global::mapsData().addFromCSV(fmt::format("Dev ID,Name,Code\n"
                                              "campaign,Isle,{},,,,forest,,campaign,Intro,Outro\n"
                                              "grassland,Meadows,{},g0,campaign,,,\"snow,forest\",campaign\n"
                                              "snow,Peaks,{},s0,campaign,,,,campaign\n"
                                              "forest,Woods,{},f0,,campaign,,,forest\n",
                                              areaCell({}), areaCell({"g0", "g1"}), areaCell(snow), areaCell({"f0"})));
    Global::reset();
}

void CampaignFixture::win(const std::string& id, int medals) {
    const auto level = Global::levels().getLevel(id);
    level->setCompleted(true);
    // All three objectives are written, not just the won ones: with 2 medals, 0 and 1 are set to
    // true and 2 to false. The id must belong to a loaded level.
    for (int objective = 0; objective < 3; ++objective)
        level->setObjectiveComplete(objective, objective < medals);
}

bool CampaignFixture::logged(std::string_view part) const {
    return std::ranges::any_of(log, [part](const std::string& line) { return line.find(part) != line.npos; });
}

} // namespace ks::test
