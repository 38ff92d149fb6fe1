/*
 * Checks that resource names used in source code and in prototype texts exist in the library, and
 * that its sounds are neither too faint nor too loud. Names in code are found by scanning source
 * files for quoted words that look like resources; names in prototypes come from XPath queries
 * over the library's XML texts. Both sets are tested for known members, so that a scan that found
 * nothing cannot pass.
 */
#include "platform/audio/Sound.h"
#include "platform/core/Runtime.h"
#include "platform/library/Library.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <set>

namespace ks::test {
namespace {

using Names = std::set<std::string>;

// Folders below `src`, reached by a relative path, so the test has to run from the directory that
// holds `src`.
constexpr const char* WANDREL_FOLDERS[] = {"common", "editors", "game", "games", "maps", "screens", "shell", "ui"};

// A text in the code names a resource when it is handed to one of these calls, or is of one of these families.
constexpr std::string_view CALLS[] = {"createClip(", "Clip(",   "Clip>(",  "DialogBack>(", "addBack(",
                                      "bitmapData(", "::play(", "::loop(", "texture("};
constexpr std::string_view BEGINNINGS[] = {"Cursor",    "Cutscene", "DialogB",  "Hud",     "Icon", "Map",
                                           "Objective", "Thumb",    "Tutorial", "Vehicle", "Win"};
constexpr std::string_view ENDINGS[] = {"Anim", "Boat", "Btn", "Graphic", "Logo", "Music", "Panel", "Texture"};

// A word needs a capital first and only letters and digits after it. Then either the text before
// its quote ends in one of the calls, or the word is longer than a listed beginning or ending that
// it has: `IconUndo` counts anywhere, `Icon` only after such a call.
bool namesResource(std::string_view before, std::string_view word) {
    // `std::isalnum` is undefined for most negative values, which a plain `char` may hold.
    const auto isLetter = [](unsigned char each) { return std::isalnum(each) != 0; };
    if (word.empty() || !std::isupper(static_cast<unsigned char>(word[0])) || !std::ranges::all_of(word, isLetter))
        return false;
    return std::ranges::any_of(CALLS, [&](auto call) { return before.ends_with(call); }) ||
           std::ranges::any_of(BEGINNINGS, [&](auto part) { return word != part && word.starts_with(part); }) ||
           std::ranges::any_of(ENDINGS, [&](auto part) { return word != part && word.ends_with(part); });
}

void addNamesInFile(const std::filesystem::path& file, Names& names) {
    std::ifstream source(file);
    for (std::string line; std::getline(source, line);)
        for (size_t open = line.find('"'); open != std::string::npos;) {
            const size_t close = line.find('"', open + 1);
            // Without a closing quote this takes the rest of the line, and the check below drops
            // it.
            const std::string word = line.substr(open + 1, close - open - 1);
            if (close != std::string::npos && namesResource(std::string_view(line).substr(0, open), word))
                names.insert(word);
            // The closing quote also opens the next stretch, so the text between two literals is
            // tried as well; its punctuation normally rules it out.
            open = close;
        }
}

Names namesInCode() {
    // These are put together at run time.
    Names names{"Bomb1",
                "Bomb2",
                "Bomb3",
                "Medal1",
                "Medal2",
                "Medal3",
                "CutsceneCampaignIntroMusic",
                "CutsceneCampaignOutroMusic"};
    for (const char* folder : WANDREL_FOLDERS)
        for (const auto& file : std::filesystem::recursive_directory_iterator(std::filesystem::path("src") / folder))
            if (file.is_regular_file())
                addNamesInFile(file.path(), names);
    return names;
}

/// What a sound record of a prototype can play: its name, or each of its numbered variants.
void addSoundsOf(pugi::xml_node record, Names& sounds) {
    const auto field = [&](const char* key) { return record.find_child_by_attribute("name", key).text(); };
    const std::string name = field("name").get();
    // Without a `minIndex` the name stands alone; with indices 1 to 4, `WoodBreak` gives
    // `WoodBreak1` to `WoodBreak4`.
    if (!field("minIndex"))
        sounds.insert(name);
    else
        for (int index = field("minIndex").as_int(); index <= field("maxIndex").as_int(); ++index)
            sounds.insert(name + std::to_string(index));
}

TEST(Names, EveryPictureClipAndSoundThatCodeOrAPrototypeNamesIsInThePack) {
    const Runtime runtime;
    Library& library = Library::main();
    Names sounds;
    // Some entity classes are named like clips. This is the one that has no prototype.
    Names classes{"MapPlayer"};
    for (const std::string& name : library.textNames()) {
        pugi::xml_document file;
        // Texts that do not parse as XML are skipped, not reported.
        if (!name.starts_with("Assets_") || !file.load_string(library.text(name).c_str()))
            continue;
        for (const pugi::xpath_node& record :
             file.select_nodes("//bundleArray[@name='sounds' or contains(@name, 'Sounds')]/bundle"))
            addSoundsOf(record.node(), sounds);
        for (const pugi::xpath_node& classname : file.select_nodes("//prototype/@classname"))
            classes.insert(classname.attribute().value());
    }

    EXPECT_TRUE(sounds.contains("WoodBreak4") && sounds.contains("Fire1")) << "The prototypes were not read.";
    for (const std::string& name : sounds)
        EXPECT_TRUE(library.hasSound(name)) << name;

    const Names held = namesInCode();
    // `DizeroPop` has no listed beginning or ending, so it can only be found through a call.
    EXPECT_TRUE(held.contains("DizeroPop") && held.contains("IconUndo")) << "The code was not read.";
    // A name may also be an entity class, or a text whose `Assets_` prefix the code leaves out.
    for (const std::string& name : held)
        EXPECT_TRUE(library.hasSymbol(name) || library.hasSound(name) || classes.contains(name) ||
                    library.hasText("Assets_" + name))
            << name;
}

TEST(Names, NoSoundIsSilentOrClipped) {
    // About 30 dB below a full scale of 1.
    constexpr float FAINTEST_PEAK = 0.03f;
    const Runtime runtime;
    for (const std::string& name : Library::main().soundNames()) {
        const auto sound = Library::main().sound(name);
        // Absolute values count, so a negative swing can be too loud as well; a sound without
        // samples keeps 0 and fails.
        float peak = 0;
        for (const float sample : sound->samples())
            peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, FAINTEST_PEAK) << name;
        EXPECT_LE(peak, 1) << name;
    }
}

} // namespace
} // namespace ks::test
