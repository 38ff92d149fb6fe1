/*
 * Supplies the fixed lists that the map editor offers: the items to place, in two sections, and
 * the backgrounds. Each item consists of three strings, written out in a table or composed from a
 * number or a name. Both lists are built at the first call and then kept until the program ends,
 * so their references can be held by components that need the catalogue to outlive them.
 */
#include "editors/map/MapCatalogue.h"

namespace ks::editors {

namespace {

using Items = std::vector<CatalogueItem>;

// Looks are numbered from 1 up to and including this, so raising it calls for a further symbol
// that follows the pattern in nodes.
constexpr int NODE_LOOKS = 5;

// clang-format off
/// Each is the target name of a prototype, and the symbol that it shows.
constexpr const char* PARTS[] = {
    "MapAlpineHill", "MapAlpineHouse1", "MapAlpineHouse2", "MapAlpineHouse3", "MapIglooCamp1", "MapIglooCamp2",
    "MapIglooCamp3", "MapBirds", "MapBoat1", "MapBoat2", "MapBogHut1", "MapBogHut2", "MapBogHut3", "MapBogRiver",
    "MapBogBubbles1", "MapBogBubbles2", "MapBogBubbles3", "MapBridge1", "MapBridge2", "MapCityWater", "MapDesertCamel1",
    "MapDesertCamel2", "MapDesertCamel3", "MapDesertTent1", "MapDesertTent2", "MapFire", "MapFlag1", "MapForestHouse1",
    "MapForestHouse2", "MapForestRiver", "MapGrasslandHouse", "MapGrasslandRiver", "MapGrasslandWindmill",
    "MapHouseSmoke", "MapSeasideHill", "MapSeasideHouse1", "MapSeasideHouse2", "MapSeasideOcean", "MapSheep1",
    "MapSheep2", "MapSheep3", "MapSheep4", "MapGrasslandSignPost", "MapForestSignPost", "MapSnowCave", "MapSnowDrift",
    "MapVolcanoBath", "MapVolcanoGeyser1", "MapVolcanoGeyser2", "MapVolcanoTent1", "MapVolcanoTent2",
    "MapGrasslandWaterfall", "MapLagoonOcean", "MapPirateShip", "MapVolcanoBubbles", "MapForestWaterfall", "MapBoat3",
    "MapDroplet1", "MapDroplet2", "MapJumpingFish1", "MapJumpingFish2", "MapVulture", "MapWaterSparkles1",
    "MapWaterSparkles2", "MapYeti1"};
// clang-format on

Items nodes() {
    Items items;
    for (int look = 1; look <= NODE_LOOKS; ++look) {
        const std::string number = std::to_string(look);
        // The symbol of the first look carries no number: look 1 gives "dizero1" with "MapDizero",
        // and look 2 gives "dizero2" with "MapDizero2".
        items.push_back({"LevelNode", "dizero" + number, "MapDizero" + (look == 1 ? "" : number)});
    }
    return items;
}

// Uses each name twice, so an entry of PARTS has to be valid both as a target name and as a
// symbol.
Items parts() {
    Items items;
    for (const char* name : PARTS)
        items.push_back({"MapEntity", name, name});
    return items;
}

} // namespace

const Catalogue& mapItemsList() {
    // Nodes are section 0 and parts section 1 for code that looks items up by section and index,
    // as the swapper does.
    static const Catalogue catalogue{{"NODES", nodes()}, {"PARTS", parts()}};
    return catalogue;
}

const std::vector<CatalogueItem>& backgroundItemsList() {
    constexpr const char* AREA = "MapBackground";
    constexpr const char* ISLAND = "MapIslandBackground";
    // The second and third strings cannot be derived from each other, so each pair is written out:
    // "volcano2" goes with "MapCaveBackground", while "MapVolcano2Background" belongs to
    // "volcano3". Four entries are of the ISLAND kind, namely "world2", "forest", "volcano" and
    // "pirate"; the others use AREA.
    static const Items items{
        {ISLAND, "world2", "MapCampaignBackground"},
        {AREA, "kingdom", "MapMyKingdomBackground"},
        {AREA, "alpine", "MapAlpineBackground"},
        {AREA, "badland", "MapBadlandBackground"},
        {AREA, "city", "MapCityBackground"},
        {AREA, "desert", "MapDesertBackground"},
        {AREA, "grassland", "MapGrasslandBackground"},
        {AREA, "seaside", "MapSeasideBackground"},
        {AREA, "snow", "MapSnowBackground"},
        {AREA, "swamp", "MapSwampBackground"},
        {ISLAND, "forest", "MapForestBackground"},
        {AREA, "forest1", "MapForest1Background"},
        {AREA, "forest2", "MapForest2Background"},
        {ISLAND, "volcano", "MapVolcanoBackground"},
        {AREA, "volcano1", "MapVolcano1Background"},
        {AREA, "volcano2", "MapCaveBackground"},
        {AREA, "volcano3", "MapVolcano2Background"},
        {ISLAND, "pirate", "MapPirateBackground"},
        {AREA, "lagoon", "MapLagoonBackground"},
        {AREA, "jungle", "MapJungleBackground"},
        {AREA, "pirateTown", "MapPirateTownBackground"},
        {AREA, "wizard1", "MapWizard1Background"},
        {AREA, "wizard2", "MapWizard2Background"},
        {AREA, "wizard3", "MapWizard3Background"},
    };
    return items;
}

} // namespace ks::editors
