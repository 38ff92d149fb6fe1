/*
 * Covers the data side of the game: castle codes, the landscapes read from them, the campaign's
 * level list, and the tables of pieces, projectiles and textures. Text goes in as a code or as
 * XML, and the tests look at which parts survive when it is damaged, out of range or incomplete.
 * The later tests compare the two editions' tables and hold every listed picture against the size
 * its piece declares. Most of this needs no running battle; only the picture test opens one, for
 * its library.
 */
#include "Battle.h"

#include "classic/game2/enums/BlockMaterial.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "classic/game2/enums/EnvironmentMaterial.h"
#include "classic/game2/enums/Landscape.h"
#include "classic/game2/enums/Levels.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "platform/display/BitmapData.h"
#include "utils/Compressor.h"

namespace ks::test {
namespace {

using namespace classic::game2;

TEST(DizeroCode, RoundTripsPlainAndCompressed) {
    DizeroCode plain, unpacked;
    ASSERT_TRUE(plain.fromString(stoneTower()));
    EXPECT_EQ(plain.toString(), stoneTower());
    EXPECT_EQ(plain.totalCharacters(), 1u);

    const std::string packed = plain.toCompressedString().value();
    EXPECT_TRUE(DizeroCode::isCodeCompressed(packed));
    // Half of the packed text must be refused, and the same object must then read the full text as
    // if nothing had happened.
    EXPECT_FALSE(unpacked.fromCompressedString(packed.substr(0, packed.size() / 2)));
    ASSERT_TRUE(unpacked.fromCompressedString(packed));
    EXPECT_EQ(unpacked.toString(), stoneTower());

    // Cloning copies the handle to the character list and not the list, so an entry added through
    // the clone appears in the original too.
    plain.clone().dizeroData->push_back("queen,1,1,1,1,0");
    EXPECT_EQ(plain.totalCharacters(), 2u) << "a clone shares its lists";
}

// The preset name and throw count reveal which fields a text replaced. Fields are read in the
// reader's own order, not the text's: with a bad "c", the name is already taken although it stands
// last, while "o", which stands first, is not. Empty and zero values leave the presets alone,
// "3.9" is cut to 3, and 4294967298 wraps past 32 bits to 2.
TEST(DizeroCode, GarbledTextsTakeOnlyWhatCameBeforeTheFault) {
    const struct {
        const char* text;
        bool read;
        const char* name;
        int throws;
    } cases[] = {{"", false, "old", 7},
                 {"{\"n\":", false, "old", 7},
                 {"null", false, "old", 7},
                 {"5", true, "old", 7},
                 {R"({"n":"","o":0})", true, "old", 7},
                 {R"({"o":2,"c":"x","n":"A"})", false, "A", 7},
                 {R"({"n":12,"o":"3.9","z":1})", true, "12", 3},
                 {R"({"o":4294967298})", true, "old", 2}};
    for (const auto& [text, read, name, throws] : cases) {
        DizeroCode code{.dizeroName = "old", .throws = 7};
        EXPECT_EQ(code.fromString(text), read) << text;
        EXPECT_EQ(code.dizeroName, name) << text;
        EXPECT_EQ(code.throws, throws) << text;
    }
}

// Each layer is judged for its own slot, so a terrain code in the middle slot falls back to the
// default while a good weather code beside it is kept. A single height cannot form ground and
// gives the flat one. Heights are limited to -110 and 650, and a height that is not a number
// becomes 0.
TEST(Landscape, TakesOnlyWhatIsUsableOfACode) {
    const std::vector<double> flat = Landscape::flatGround();
    const struct {
        const char* text;
        std::vector<std::string> layers;
        std::vector<double> heights;
    } cases[] = {
        {R"({"l":["tv","mv","bv","ws","in"],"t":[1,2]})", {"tv", "mv", "bv", "ws", "in"}, {1, 2}},
        {R"({"l":["mv","tv",7,"wr"]})", {"tg", "mg", "bg", "wr", "id"}, flat},
        {R"({"t":[5]})", {"tg", "mg", "bg", "wc", "id"}, flat},
        {R"({"t":[1e300,-1e300,"x",30]})", {"tg", "mg", "bg", "wc", "id"}, {650, -110, 0, 30}},
    };
    for (const auto& [text, layers, heights] : cases) {
        DizeroCode code;
        ASSERT_TRUE(code.fromString(text)) << text;
        const Landscape landscape = Landscape::of(code);
        EXPECT_EQ((std::vector<std::string>{landscape.terrain, landscape.middle, landscape.back, landscape.weather,
                                            landscape.time}),
                  layers)
            << text;
        EXPECT_EQ(landscape.heights, heights) << text;
    }
    // Too many points are not trimmed to a limit; the whole list gives way to flat ground.
    DizeroCode huge;
    huge.terrainData = std::vector<double>(100'000, 1);
    EXPECT_EQ(Landscape::of(huge).heights, flat) << "every point costs a body";
}

// The spaces around the name and the line break before the code are deliberate input: the level
// list has to strip both, as the lookups compare bare text.
std::string listed(std::string_view name, std::string_view province, std::string_view code) {
    return fmt::format("<dizero><name> {} </name><province>{}</province><code>\n{}</code></dizero>", name, province,
                       code);
}

TEST(Levels, FilesCastlesByProvinceAndJudgesResults) {
    Runtime runtime;
    const auto levels = make<Levels>(BONANZO_EDITION.campaign);
    EXPECT_FALSE(levels->hasCrushedRegion(2, {})) << "nothing has been read";

    // Provinces are read leniently: "3.9" counts as 3, and "-3" puts castle A in front of B there.
    // B's code is packed here but is handed out as plain text.
    levels->initDone("<data>" + listed("A", "-3", R"({"o":2})") +
                     listed("B", "3.9", *utils::Compressor::compress(R"({"o":1})")) + "<!-- a remark -->" +
                     listed("First", "x", R"({"o":4})") + listed("Empty", "1", "") + listed("Bad", "1", "?") +
                     listed("Far", "4294967297", "{}") + R"(<dizero name="N"><province/><code/></dizero></data>)");
    // A broken document must leave the castles already read in place, as the lookups below still
    // find them.
    levels->initDone("<data><dizero>");
    EXPECT_EQ(levels->castlesPerProvince(0), 1u);
    EXPECT_EQ(levels->castlesPerProvince(1), 2u);
    EXPECT_EQ(levels->getLevelName(3, 1), "B");
    EXPECT_EQ(levels->getLevelCode(3, 1), R"({"o":1})");
    EXPECT_EQ(levels->getLevelCode(-1, 0), "");
    EXPECT_EQ(levels->getGoldShots(1, 0), 4) << "an empty code plays the first castle";
    EXPECT_EQ(levels->getLevelCode(1, 1), std::nullopt);
    EXPECT_FALSE(levels->hasGold(1, 1, 1));

    // Gold in province 3 needs at most 2 throws for A and 1 for B, so results of 2 and 1 pass and
    // 2 and 2 fail. Crushing only needs a result for each castle, however many throws it took.
    EXPECT_TRUE(levels->hasAllGoldsInRegion(3, {{}, {}, {}, {2, 1}}));
    EXPECT_FALSE(levels->hasAllGoldsInRegion(3, {{}, {}, {}, {2, 2}}));
    EXPECT_TRUE(levels->hasCrushedRegion(3, {{}, {}, {}, {9, 9}}));
    EXPECT_FALSE(levels->hasCrushedRegion(3, {{}, {}, {}, {1}}));
    EXPECT_TRUE(levels->hasAllGoldsInRegion(2, {})) << "it has no castles";
    EXPECT_FALSE(levels->hasCrushedRegion(5, {}));

    // Provinces beyond the last region's start all stay in it, so 99 gives region 4 just like 14.
    const auto base = make<Levels>(BASE_EDITION.campaign);
    for (const auto& [province, region] : {std::pair{5u, 0u}, {6, 1}, {13, 3}, {14, 4}, {99, 4}})
        EXPECT_EQ(base->getRegionFromProvince(province), region);
}

TEST(Tables, TheBaseEditionLacksTheExpansionsContent) {
    // Both tables answer the same queries, but each knows only its own edition's codes. A lookup
    // of an expansion piece in the base table finds nothing, so content must be looked up through
    // the edition being played.
    const BlockMaterial &base = BASE_EDITION.blockMaterial(), &expansion = BONANZO_EDITION.blockMaterial();
    EXPECT_EQ(base.propMaterials.size(), 81u);
    EXPECT_EQ(std::ranges::count_if(expansion.propMaterials, [&](auto code) { return expansion.isWoodBlock(code); }),
              49);
    EXPECT_EQ(std::ranges::count_if(expansion.propMaterials, [&](auto code) { return expansion.isStoneBlock(code); }),
              30);
    for (const char* code : {"bc", "pfh", "pw", "fstvbr"})
        EXPECT_TRUE(expansion.find(code) && !base.find(code)) << code;
    // Some pieces borrow another's particle stem, and an empty stem is a valid answer for pieces
    // that have none.
    for (const auto& [code, stem] : {std::pair{"bc", "pbc"},
                                     {"pw", "pg"},
                                     {"pgd", "pbsv"},
                                     {"peg", "pbws"},
                                     {"pslt", ""},
                                     {"pcm", ""},
                                     {"bis", ""}})
        EXPECT_EQ(expansion.getParticleName(code), stem) << code;
    EXPECT_EQ(BASE_EDITION.projectileMaterial().projectiles.size(), 16u);
    EXPECT_FALSE(BONANZO_EDITION.projectileMaterial().isProjectile("rmb"));
}

// A picture larger or smaller than its form would no longer match the body it is drawn for. The
// headstone is a lone piece outside the lists, so it is wrapped as a span of one to go through the
// same loop.
TEST(Tables, EveryPictureHasTheSizeOfItsBody) {
    Battle battle;
    Library& library = battle.context->library();
    const BlockMaterial& table = BONANZO_EDITION.blockMaterial();
    for (const auto pieces :
         {PieceTable::blocks, PieceTable::props, PieceTable::foundations, {&PieceTable::headstone, 1}})
        for (const Piece& piece : pieces)
            EXPECT_EQ(table.getTexture(library, piece.code)->rect(),
                      (Rectangle{0, 0, piece.form.width, piece.form.height}))
                << piece.code;

    using EM = EnvironmentMaterial;
    for (const auto& codes : {EM::terrainMaterials, EM::middleMaterials, EM::backMaterials})
        for (const std::string_view code : codes)
            EXPECT_EQ(EM::getTexture(library, code)->width(), 760) << code;
    for (const std::string_view code : EM::timeMaterials)
        EXPECT_EQ(EM::getTexture(library, code)->rect(), (Rectangle{0, 0, 760, 550})) << code;
    // This code names a block, and the environment lookup answers with null instead of searching
    // other tables.
    EXPECT_FALSE(EM::getTexture(library, "bws"));

    for (const std::string_view person : CharacterMaterial::characters) {
        // An opaque pixel inside the figure proves that the picture was really drawn; an empty
        // bitmap of the right size would pass a check of size alone.
        EXPECT_EQ(CharacterMaterial::getTexture(library, BONANZO_EDITION, person)->alphaAt({26, 60}), 255) << person;
        EXPECT_EQ(table.getCharacterPartTexture(library, "cha", person)->alphaAt({16, 18}), 255) << person;
    }
    EXPECT_FALSE(table.getCharacterPartTexture(library, "clla", "queen"));
}

} // namespace
} // namespace ks::test
