/*
 * Writes out what the castle editor offers, as lists built from names. Items are made of a class
 * and a name, and series that differ only in a size or a number come from loops. People and
 * environments then go through `withThumbnails`, which derives a library symbol from each name,
 * while the other lists leave `graphicClass` empty. The two functions at the end build their lists
 * on the first call and share them afterwards.
 */
#include "editors/castle/CastleCatalogue.h"

#include <cctype>
#include <fmt/format.h>
#include <initializer_list>

namespace ks::editors {

namespace {

using Items = std::vector<CatalogueItem>;
using Names = std::initializer_list<const char*>;

constexpr int LENGTHS[] = {60, 120, 180};

// Sets only the class and the name, so the items keep scale 1 and rotation 0.
void append(Items& items, const char* classname, Names names) {
    for (const char* name : names)
        items.push_back({classname, name});
}

/// "crabman_king" has "ThumbCrabmanKing".
std::string thumbnailOf(std::string_view name) {
    // These two names do not follow the rule below, which would give "ThumbPrincess" and
    // "ThumbRockKing".
    if (name == "princess")
        return "ThumbPrincess1";
    if (name == "rock_king")
        return "ThumbRockmanKing";
    std::string symbol = "Thumb";
    bool startsWord = true;
    for (const char letter : name) {
        // An underscore is dropped and makes the next letter a capital. Other letters stay as they
        // are, so "pirateTown" gives "ThumbPirateTown" and "forest2" gives "ThumbForest2".
        if (letter != '_')
            symbol += startsWord ? static_cast<char>(std::toupper(letter)) : letter;
        startsWord = letter == '_';
    }
    return symbol;
}

Items withThumbnails(Items items) {
    for (CatalogueItem& item : items)
        item.graphicClass = thumbnailOf(item.targetname);
    return items;
}

Items structure() {
    // Grouped by height: 17 kinds of 60, from "wood_10x60" on, then the same for 120 and 180. With
    // the glass square and 9 arches that makes 61 items.
    Items items;
    for (const int height : LENGTHS)
        for (const char* kind : {"wood_10", "stone_10", "iron_10", "ice_10", "wood_20", "stone_20", "iron_20", "ice_20",
                                 "glass_20", "wood_column_20", "stone_column_20", "iron_column_20", "wood_40",
                                 "stone_40", "iron_40", "ice_40", "glass_40"})
            items.push_back({"Block", fmt::format("{}x{}", kind, height)});
    append(items, "Block", {"glass_60x60"});
    for (const char* material : {"wood", "stone", "iron"})
        for (const int width : LENGTHS)
            items.push_back({"Block", fmt::format("{}_arch{}x60", material, width)});
    return items;
}

Items decoration() {
    // The chest has a class of its own, so it is listed apart from the blocks.
    Items items{{"BlockChest", "treasure_chest"}};
    // clang-format off
    append(items, "Block", {
        "crate_20x20", "crate_40x40", "barrel_side", "barrel_top", "headstone", "broom", "bucket", "table", "chair",
        "chair_rev", "doorway", "doorway_rev", "dresser", "bed", "bed_rev", "gargoyle", "gargoyle_rev", "statue",
        "statue_rev", "lantern", "stone_rampart", "wood_spike", "iron_cage", "rooftop", "rooftop_small", "rooftop_wide",
        "wood_stairs", "wood_stairs_tall", "stone_stairs", "stone_stairs_tall", "wood_stairs_rev",
        "wood_stairs_tall_rev", "stone_stairs_rev", "stone_stairs_tall_rev", "wood_wheel", "iron_wheel", "wood_ladder",
        "iron_ladder", "anchor", "oar", "boat", "sail", "wizard_table", "cauldron", "fireplace_100x60",
        "book_shelf_60x80", "potion_shelf_60x80"});
    // clang-format on
    return items;
}

Items people() {
    Items items;
    const auto named = [&](Names names) { append(items, "BlockPerson", names); };
    // Both ends are included, and the number follows the name directly.
    const auto numbered = [&](const char* name, int first, int last) {
        for (int number = first; number <= last; ++number)
            items.push_back({"BlockPerson", name + std::to_string(number)});
    };
    // A king and then his subjects from 1: "crabman_king" with a count of 6 gives 7 items, the
    // last one "crabman6".
    const auto tribe = [&](const char* king, const char* subject, int count) {
        named({king});
        numbered(subject, 1, count);
    };

    named({"princess"});
    // Starts at 2 because the first princess has no number. The wizards further down do the same.
    numbered("princess", 2, 10);
    named({"king", "queen", "knight", "peasant", "prince", "soldier", "wizard"});
    tribe("crabman_king", "crabman", 6);
    tribe("egyptian_king", "egyptian", 4);
    numbered("mummy", 1, 2);
    tribe("elf_king", "elf", 5);
    named({"ent"});
    tribe("yeti_king", "yeti", 4);
    numbered("iceman", 1, 3);
    tribe("lizard_king", "lizard", 6);
    numbered("orc", 1, 6);
    tribe("rock_king", "rockman", 6);
    tribe("skeleton_king", "skeleton", 6);
    tribe("viking_king", "viking", 6);
    tribe("pirate_king", "pirate", 7);
    numbered("wizard", 2, 8);
    return withThumbnails(std::move(items));
}

Items terrain() {
    Items items;
    // Nine items, with the height changing fastest: 60x60, 60x120, 60x180, then 120x60.
    for (const int width : LENGTHS)
        for (const int height : LENGTHS)
            items.push_back({"BlockTerrain", fmt::format("terrain_{}x{}", width, height)});
    return items;
}

Items special() {
    Items items;
    append(items, "Block",
           {"explosive_crate_20x20", "explosive_crate_40x40", "firework_box", "explosive_barrel",
            "explosive_barrel_top", "fire_barrel", "electric_barrel", "portal_barrel"});
    append(items, "BlockCannon", {"naval_cannon"});
    // Also a "Block", but added in a call of its own to keep its place after the cannon.
    append(items, "Block", {"shield_orb"});
    append(items, "BlockCharacter", {"cow", "pig", "chicken", "duck", "horse"});
    return items;
}

Items environments() {
    Items items;
    // clang-format off
    append(items, "Environment", {
        "alpine", "badland", "cave", "city", "desert", "forest", "forest2", "grassland", "grassland2", "grassland3",
        "jungle", "lagoon", "pirateTown", "seaside", "snow", "swamp", "volcano", "volcano2", "wizardForest",
        "wizardRuins", "wizardTown"});
    // clang-format on
    return withThumbnails(std::move(items));
}

} // namespace

const Catalogue& buildItemsList() {
    // The sections keep this order. The list lives until the program ends, so callers may hold on
    // to the reference.
    static const Catalogue catalogue{{"STRUCTURE", structure()},
                                     {"DECORATION", decoration()},
                                     {"PEOPLE", people()},
                                     {"TERRAIN", terrain()},
                                     {"SPECIAL", special()}};
    return catalogue;
}

// Kept out of the catalogue's sections, as a list of its own.
const std::vector<CatalogueItem>& environmentItemsList() {
    static const Items items = environments();
    return items;
}

} // namespace ks::editors
