/*
 * Counts game events towards achievements and reports how far each has come. `submit` lets `apply`
 * record the event and decide whether it matters; if so, `report` asks `progressOf` for a fraction
 * and passes it on. Some fractions come from the counters and marks kept here, which are saved,
 * others from the campaign maps. Fire takes a path of its own, through a timer that calls `report`
 * later.
 */
#include "common/campaign/Achievements.h"

#include "common/Global.h"
#include "common/Shell.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "platform/core/Numbers.h"
#include "platform/online/OnlineService.h"

#include <algorithm>

namespace ks::common {
namespace {

using utils::DigitCryptor;

/// In the order of `Achievements::Key`.
constexpr const char* KEY_TEXTS[] = {
    "completeFirstArea", "killXPeople",    "overshootDizero",   "throwUnderhanded",
    "beesOnAnimal",      "cultured",       "destroyXDizeros",   "killChickenXWays",
    "hitPersonWithIron", "setFireXBlocks", "completeCampaign",  "midairCollision",
    "hiddenBlock",       "getScoreX",      "get1ShotOnXLevels", "goldCampaign",
};
// `report` indexes the texts by key, so both lists must change together and `GOLD_CAMPAIGN` must
// stay the last key. This checks the count, not the order.
static_assert(std::size(KEY_TEXTS) == Achievements::GOLD_CAMPAIGN + 1);

constexpr double PEOPLE_TO_KILL = 25;
constexpr int KILLS_A_REPORT = 5;
constexpr double DIZEROS_TO_DESTROY = 50;
constexpr double CHICKEN_WAYS = 3;
constexpr double BLOCKS_TO_BURN = 10'000;
constexpr double HIGH_SCORE = 390'000;
constexpr double ONE_SHOT_LEVELS = 5;
/// Fire spreads to many blocks at once, so one report covers all that catch within this time.
constexpr Millis FIRE_REPORT_DELAY = 15'000;

constexpr std::string_view FIRST_AREA = "grassland";
constexpr std::string_view CULTURED_LEVEL = "snow_3";
constexpr std::string_view ANIMALS[] = {"horse", "pig", "cow", "chicken", "duck"};

int increment(DigitCryptor& count) {
    count.setValue(count.value() + 1);
    return toInt32(count.value());
}

double countOf(const std::map<std::string, DigitCryptor>& marks) {
    // A loaded mark can be false, so the size of the map would count too many.
    return double(std::ranges::count_if(marks, [](const auto& mark) { return mark.second.value() != 0; }));
}

double fraction(int part, int whole) {
    // An empty whole gives NaN, which fails the `progress >= 1` test in `report`, so a campaign
    // without levels earns nothing in the shell.
    return whole == 0 ? NOT_A_NUMBER : double(part) / whole;
}

BundlePtr bundleOf(const std::map<std::string, DigitCryptor>& marks) {
    const BundlePtr bundle = engine::makeBundle();
    for (const auto& [name, mark] : marks)
        bundle->putBool(name, mark.value() != 0);
    return bundle;
}

void readMarks(const BundlePtr& bundle, std::map<std::string, DigitCryptor>& marks) {
    // Only the names in the bundle are overwritten. Marks it doesn't mention stay, so a load adds
    // to present progress unless `resetAll` has run first.
    if (bundle)
        for (const std::string& name : bundle->getAllKeys())
            marks[name].setValue(bundle->getBool(name));
}

} // namespace

void Achievements::submit(Key key, const Value::List& arguments) {
    if (apply(key, Value::list(arguments)))
        report(key);
}

bool Achievements::apply(Key key, const Value& arguments) {
    const auto text = [&](size_t index) { return arguments[index].textOr(""); };
    const auto number = [&](size_t index) { return arguments[index].numberOr(0); };
    switch (key) {
    // `progressOf` dereferences this map without a check, so the key must be turned down here
    // while the area is absent.
    case COMPLETE_FIRST_AREA: return Global::mapsData().getMap(FIRST_AREA) != nullptr;
    // The class name is tested first, so other victims don't raise the count. Kills 1 to 4 are
    // silent, and the fifth reports 5 / 25 = 0.2.
    case KILL_X_PEOPLE: return text(0) == "BlockPerson" && increment(killedPeople) % KILLS_A_REPORT == 0;
    case BEES_ON_ANIMAL: return std::ranges::count(ANIMALS, text(0)) > 0;
    case CULTURED: return text(0) == CULTURED_LEVEL;
    case HIDDEN_BLOCK: return text(0) == "city_7" && text(1) == "BlockCharacter" && text(2) == "chicken";
    case GET_SCORE_X: return number(0) >= HIGH_SCORE;
    case SET_FIRE_X_BLOCKS: countFire(); return false;
    case KILL_CHICKEN_X_WAYS:
        // A call without a way must not leave a mark, as every mark counts towards the three. A
        // way seen before sets the same mark again, so only different ways add progress.
        if (arguments.size() == 0)
            return false;
        chickenDeaths[text(0)].setValue(1);
        return true;
    case GET_1_SHOT_ON_X_LEVELS:
        // The win must take one shot where the objective allows more: shots 1 of 3 count, 1 of 1
        // does not.
        if (number(1) != 1 || number(2) <= 1)
            return false;
        oneShotLevels[text(0)].setValue(1);
        return true;
    default: return true;
    }
}

void Achievements::countFire() {
    increment(flamingBlocks);
    Runtime& runtime = Runtime::current();
    // The first burning block starts the timer and later ones only raise the count while it runs.
    // The report reads the count when it fires, so those blocks are included.
    if (!runtime.hasTimer(fireReport))
        fireReport = runtime.setTimeout(FIRE_REPORT_DELAY, {this, [this] { report(SET_FIRE_X_BLOCKS); }});
}

double Achievements::progressOf(Key key) const {
    constexpr std::string_view CAMPAIGN = Global::LEVEL_GROUP_CAMPAIGN;
    const MapsData& maps = Global::mapsData();
    switch (key) {
    case COMPLETE_FIRST_AREA:
        return fraction(maps.getMap(FIRST_AREA)->totalCompletedLevels(), maps.getMap(FIRST_AREA)->totalLevels());
    case KILL_X_PEOPLE: return killedPeople.value() / PEOPLE_TO_KILL;
    case DESTROY_X_DIZEROS: return maps.totalCompletedLevels() / DIZEROS_TO_DESTROY;
    case KILL_CHICKEN_X_WAYS: return countOf(chickenDeaths) / CHICKEN_WAYS;
    case SET_FIRE_X_BLOCKS: return flamingBlocks.value() / BLOCKS_TO_BURN;
    case COMPLETE_CAMPAIGN: return fraction(maps.totalCompletedLevels(CAMPAIGN), maps.totalLevels(CAMPAIGN));
    case GET_1_SHOT_ON_X_LEVELS: return countOf(oneShotLevels) / ONE_SHOT_LEVELS;
    case GOLD_CAMPAIGN: return fraction(maps.totalCompletedObjectives(CAMPAIGN), maps.totalObjectives(CAMPAIGN));
    default: return 1;
    }
}

void Achievements::report(Key key) {
    const std::string keyText = KEY_TEXTS[key];
    const double progress = progressOf(key);
    if (const auto& online = Global::vzi(); online && !online->isGuest())
        online->submitQuest(keyText, progress);
    // The online service gets partial progress too, but the shell hears only of a finished
    // achievement, and again at each later report.
    if (progress >= 1)
        Shell::current().submitSteamAchievement("KPS3_" + keyText, 1);
}

void Achievements::checkAll() {
    // This goes through `submit` for the map check in `apply`, which a direct `report` would skip.
    submit(COMPLETE_FIRST_AREA);
    for (const Key key : {KILL_X_PEOPLE, DESTROY_X_DIZEROS, KILL_CHICKEN_X_WAYS, SET_FIRE_X_BLOCKS, COMPLETE_CAMPAIGN})
        report(key);
    // `progressOf` gives 1 for this key whatever the score, so the threshold in `apply` has to be
    // passed first.
    submit(GET_SCORE_X, {Global::levels().getMaxScore()});
    report(GET_1_SHOT_ON_X_LEVELS);
    report(GOLD_CAMPAIGN);
}

void Achievements::resetAll() {
    killedPeople.setValue(0);
    flamingBlocks.setValue(0);
    chickenDeaths.clear();
    oneShotLevels.clear();
}

void Achievements::serialize(Bundle& bundle) const {
    bundle.putInt("killedPeople", toInt32(killedPeople.value()));
    bundle.putInt("flamingBlocks", toInt32(flamingBlocks.value()));
    bundle.putBundle("chickenDeaths", bundleOf(chickenDeaths));
    bundle.putBundle("oneShotLevels", bundleOf(oneShotLevels));
}

void Achievements::deserialize(const Bundle& bundle) {
    if (bundle.contains("killedPeople"))
        killedPeople.setValue(bundle.getInt("killedPeople"));
    if (bundle.contains("flamingBlocks"))
        flamingBlocks.setValue(bundle.getInt("flamingBlocks"));
    readMarks(bundle.getBundle("chickenDeaths"), chickenDeaths);
    readMarks(bundle.getBundle("oneShotLevels"), oneShotLevels);
}

} // namespace ks::common
