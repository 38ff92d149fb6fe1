/*
 * Builds the library names of the data files, reads their texts by those names, and lists them
 * all. The list is put together from fixed names and from combinations of character and action.
 */
#include "engine/assets/Assets.h"

#include "platform/library/Library.h"

#include <fmt/format.h>

namespace ks::engine {

std::string Assets::File::registeredName() const {
    return fmt::format("Assets_{}", shortName);
}

std::string Assets::File::text() const {
    return Library::main().text(registeredName());
}

std::vector<std::string> Assets::registeredNames() {
    std::vector<std::string> names;
    for (const File& file :
         {CampaignLevelsCSV, PremiumForestLevelsCSV, PremiumVolcanoLevelsCSV, MapsCSV, GameAssetsXML, MapAssetsXML})
        names.push_back(file.registeredName());
    // Formats the full name at once, so the view of a temporary string passed in is not kept.
    const auto add = [&names](std::string_view shortName) { names.push_back(File{shortName}.registeredName()); };

    for (const char* file :
         {"BackgroundsXML", "JointsXML", "BlockMaterialsXML", "BlocksXML", "BlockShapesXML", "CharactersXML",
          "EnvironmentsXML", "EffectsXML", "PlayerXML", "ProjectilesXML", "SiegeWeaponsXML", "MapXML", "MapPartsXML",
          "GameAtlas0TextureXML", "GameAtlas1TextureXML"})
        add(file);
    // Six characters with five actions make 30 names; "Cow" and "OnFire" become
    // "Assets_CowOnFireXML".
    for (const char* character : {"Person", "Cow", "Pig", "Chicken", "Duck", "Horse"})
        for (const char* action : {"Idle", "OnFire", "Fiddle1", "Fiddle2", "Fiddle3"})
            add(fmt::format("{}{}XML", character, action));
    // Only "Person" has a fourth fiddle, so it stands outside the loops above.
    for (const char* file :
         {"PersonFiddle4XML", "BallistaFireXML", "BallistaReloadXML", "CatapultFireXML", "CatapultReloadXML"})
        add(file);
    return names;
}

} // namespace ks::engine
