/*
 * Pins down how a castle's text code is read, written back, capped in size and renamed, and how
 * shot counts turn into medals. A code goes through fromEditorCode into a DizeroCode and back out
 * of toEditorCode, and both ends take the edition because only the expansion's form carries a
 * name. Codes from outside go through fromImportedCode, which adds a limit on pieces. Bad input
 * shows up as a ParseError, not as a partly filled castle.
 */
#include "classic/game1/castle/DizeroCode.h"

#include "classic/game1/Edition.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace ks::classic::game1 {
namespace {

TEST(DizeroCode, EachFormReadsAndIsWrittenBackInItsEditionsOwn) {
    // Reading is lenient and writing is strict, so the written text may differ from the one read.
    // The number 4.9 becomes 4, the word "sky" becomes 0, numbers after the second are dropped,
    // and an empty entry ends the list, which loses f_w. The expansion fills in "No Name" where
    // the name is absent.
    const struct {
        const Edition& edition;
        const char *read, *written;
    } cases[] = {
        {BASE, "2~w_w:400,364|c_k:450.5,-58.4|", "2~w_w:400,364|c_k:450.5,-58.4|"},
        {BASE, "4.9~w_w: 10 ,20", "4~w_w:10,20|"},
        {BASE, "sky~w_w:1,2,3:4||f_w:5,6|~more", "0~w_w:1,2|"},
        {BASE, "3~", "3~"},
        {BONANZO, "My \tFort~10~w _w:1,\r\n2|", "My Fort~10~w_w:1,2|"},
        {BONANZO, "2~p_t:1,2|", "No Name~2~p_t:1,2|"},
        {BONANZO, "p_t:1,2|", "No Name~0~p_t:1,2|"},
    };
    for (const auto& [edition, read, written] : cases)
        EXPECT_EQ(DizeroCode::fromEditorCode(read, edition).toEditorCode(edition), written);
}

TEST(DizeroCode, BadCodesAreRefusedWhole) {
    // The base edition takes 4.9 as 4 but refuses 5 and -1. One bad piece after a good one refuses
    // the whole code, and 1e30 is refused although it is a finite number.
    for (const char* code :
         {"", "w_w:1,2|", "5~", "-1~", "0~w_w", "0~w_w:1|", "0~w_w:,2|", "0~ w_w:1,2|", "0~ArmMC:1,2|",
          "0~w_w:1,2|w_w:x,2|", "0~w_w:Infinity,2|", "0~w_w:NaN,2|", "0~w_w:1e30,2|"})
        EXPECT_THROW(DizeroCode::fromEditorCode(code, BASE), ParseError) << code;
    // The expansion accepts 10 and refuses 11. It also refuses surplus fields, even an empty one
    // after a last tilde, where the base edition ignores "~more".
    for (const char* code : {"A~11~", "A~B~1,3,5~0~w_w:1,2|", "A~0~w_w:1,2|~"})
        EXPECT_THROW(DizeroCode::fromEditorCode(code, BONANZO), ParseError) << code;
}

/// Pieces piled on one spot, as a code from outside may hold them.
std::string pile(size_t pieces) {
    std::string code = "0~";
    for (size_t i = 0; i < pieces; ++i)
        code += "w_w:400,364|";
    return code;
}

TEST(DizeroCode, AnImportedCodeHoldsAFewHundredPiecesAndTheEditorsOwnAnyNumber) {
    for (const Edition* edition : {&BASE, &BONANZO}) {
        // The code has no name field, which the expansion accepts too, so one pile serves both
        // editions.
        const std::string most = pile(DizeroCode::MOST_IMPORTED_PIECES),
                          more = pile(DizeroCode::MOST_IMPORTED_PIECES + 1);
        EXPECT_EQ(DizeroCode::fromImportedCode(most, *edition).pieces.size(), DizeroCode::MOST_IMPORTED_PIECES);
        EXPECT_THROW(DizeroCode::fromImportedCode(more, *edition), ParseError);
        EXPECT_EQ(DizeroCode::fromEditorCode(more, *edition).pieces.size(), DizeroCode::MOST_IMPORTED_PIECES + 1);
    }
}

TEST(DizeroCode, AReceivedNameCannotShiftTheFields) {
    // The tildes are taken out of the new name, since left in they would push the number and the
    // pieces into later fields. A code without a name field comes back unchanged.
    EXPECT_EQ(DizeroCode::renamed("Old~3~w_w:1,2|", "N~e~w"), "New~3~w_w:1,2|");
    EXPECT_EQ(DizeroCode::renamed("3~w_w:1,2|", "New"), "3~w_w:1,2|");
    EXPECT_EQ(DizeroCode::getDizeroName("3~w_w:1,2|"), "No Name");
}

TEST(Medals, FirstThresholdNotExceededDecides) {
    using enum Medal;
    // With thresholds 1, 3 and 5, two shots exceed 1 but not 3, so the medal is silver. Six exceed
    // all three and earn none.
    const std::pair<uint32_t, Medal> cases[] = {{0, GOLD},   {1, GOLD}, {2, SILVER},       {3, SILVER},
                                                {5, BRONZE}, {6, NONE}, {0xFFFFFFFF, NONE}};
    for (const auto& [shots, medal] : cases)
        EXPECT_EQ(getMedalNum(shots, {1, 3, 5}), medal) << shots << " shots";
}

} // namespace
} // namespace ks::classic::game1
