/*
 * Checks that each edition's library can supply the sounds and clips that its screens ask for by
 * name. Two functions build the expected lists, with branches where the editions differ, and the
 * test compares them with the library of a fresh context. A sound or clip that a screen newly uses
 * has to be added to these lists by hand, or its absence goes unnoticed.
 */
#include "platform/library/Library.h"
#include "classic/game1/Context.h"
#include "classic/game1/castle/PieceType.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ks::classic::game1 {
namespace {

// Both ends are included: "Bomb" from 1 to 2 with "Snd" gives Bomb1Snd and Bomb2Snd. The list is
// empty if last is below first.
std::vector<std::string> numbered(std::string_view stem, int first, int last, std::string_view suffix) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n)
        names.push_back(fmt::format("{}{}{}", stem, n, suffix));
    return names;
}

/// The sounds that the battles and the shell play, by their full names.
std::vector<std::string> soundsOf(const Edition& edition) {
    std::vector<std::string> sounds{"BattleHornSnd",       "WinHornSnd",  "EndHornSnd",     "TrebuchetArmStartSnd",
                                    "TrebuchetReleaseSnd", "BombFuseSnd", "AmbienceDaySnd", "AmbienceNightSnd",
                                    "MainMusicSnd",        "PaperTurnSnd"};
    const auto add = [&](std::string_view stem, int last) {
        for (std::string& name : numbered(stem, 1, last, "Snd"))
            sounds.push_back(std::move(name));
    };
    add("ImpactGround", 3);
    // The base edition has six wood sounds to the expansion's three.
    add("ImpactWood", edition.isExpansion ? 3 : 6);
    add("ImpactStone", 3);
    add("ImpactMetal", 3);
    add("DeathMale", 4);
    add("DeathFemale", 4);
    add("Bomb", 2);
    return sounds;
}

/// Each clip that the battles and the screens around them make, with the frames that they show of it.
std::vector<std::pair<std::string, int>> clipsOf(const Edition& edition) {
    std::vector<std::pair<std::string, int>> clips{{"BloodMC", 1}, {"SparkMC", 1}, {"SmokeMC", 1}};
    // A piece's code doubles as the name of its clip. Royals need a second frame, other pieces
    // only one.
    for (const PieceType& type : PieceType::all())
        clips.emplace_back(std::string(type.code), type.isRoyalty() ? 2 : 1);
    // The clips above go by the same name in both editions. Those below carry a prefix in the base
    // edition.
    const std::string prefix = edition.isExpansion ? "" : "KPS1_";
    for (const char* name : {"GameUIMC", "PopUpMC", "NoticePopUpMC", "UpgradePopUpMC", "Tutorial1MC", "Tutorial2MC",
                             "ArmMC", "CounterWeightMC", "TrebuchetBaseBackMC", "TrebuchetBaseFrontMC", "ExplosionMC"})
        clips.emplace_back(prefix + name, 1);
    clips.emplace_back(prefix + "StoneMC", edition.isExpansion ? 10 : 8);
    for (const char* name : {"MainMenuMC", "IntroMC", "CreditsMC"})
        clips.emplace_back(prefix + name, 1);
    clips.emplace_back(prefix + "EndingMC", edition.isExpansion ? 2 : 1);
    // The base edition keeps its backgrounds and maps as frames of one clip, whereas the expansion
    // has a separate clip for each background, 0 to 10.
    if (!edition.isExpansion) {
        clips.emplace_back("KPS1_BackgroundMC", 5);
        clips.emplace_back("KPS1_MapMC", 25);
        return clips;
    }
    for (const char* name : {"WinMedalPopUpMC", "DizeroNameCreatorMC", "ProjectileMarkerMC", "NewMapMC", "RingMC"})
        clips.emplace_back(name, 1);
    clips.insert(clips.end(), {{"VZIntro", 112}, {"BriskoLogo", 67}, {"WumbloLogo", 67}});
    for (std::string& name : numbered("Background", 0, 10, "MC"))
        clips.emplace_back(std::move(name), 1);
    return clips;
}

TEST(Library, OfEachEditionHoldsEveryClipAndSoundThatItsScreensUse) {
    for (const Edition* edition : {&BASE, &BONANZO}) {
        SCOPED_TRACE(edition->isExpansion ? "expansion" : "base");
        // Made anew for each edition and before the context, so nothing carries over from one
        // library to the next.
        const Runtime runtime;
        const auto context = make<Context>(*edition);
        Library& library = context->library();
        for (const std::string& sound : soundsOf(*edition))
            EXPECT_TRUE(library.hasSound(sound)) << sound;
        for (const auto& [symbol, frames] : clipsOf(*edition)) {
            // Stops here on a missing symbol, because the next line would use the clip made from
            // it. Missing sounds are merely noted, so one run lists them all.
            ASSERT_TRUE(library.hasSymbol(symbol)) << symbol;
            // More frames than needed are fine. Fewer would leave a screen without one that it
            // shows.
            EXPECT_GE(library.createClip(symbol)->totalFrames(), frames) << symbol;
        }
    }
}

} // namespace
} // namespace ks::classic::game1
