/*
 * Loads the campaign's castles from the library's "Castles" text, with one reader for each
 * edition's format. Both leave the pieces to `DizeroCode`, whose errors pass through, so one bad
 * castle fails the whole load.
 */
#include "classic/game1/castle/Levels.h"

#include "classic/game1/Context.h"
#include "platform/core/Error.h"
#include "platform/library/Library.h"
#include "utils/StringUtil.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ks::classic::game1 {
namespace {

/// These castles take the backgrounds in turn.
Levels readBaseTable(const std::string& text) {
    Levels levels;
    // Trimming first keeps a line break at the end from adding an empty castle.
    for (const std::string& line : utils::StringUtil::split(utils::StringUtil::trim(text), '\n'))
        levels.push_back(
            {.background = static_cast<int>(levels.size()) % BASE.backgrounds, .pieces = DizeroCode::readPieces(line)});
    return levels;
}

Levels readExpansionTable(const std::string& text) {
    pugi::xml_document xml;
    if (const auto result = xml.load_string(text.c_str()); !result)
        throw ParseError(fmt::format("The table of castles is damaged: {}", result.description()));
    Levels levels;
    // The code column has to hold the medals, background and pieces already joined by marks. With
    // the name and creator put in front, that makes the five fields that `fromTableEntry` expects.
    for (const pugi::xml_node row : xml.child("document").children("row"))
        levels.push_back(DizeroCode::fromTableEntry(fmt::format(
            "{}~{}~{}", row.child_value("Dizero_Name"), row.child_value("Creator"), row.child_value("Dizero_Code"))));
    return levels;
}

} // namespace

Levels loadLevels(const Context& context) {
    const std::string text = context.library().text("Castles");
    return context.rules.isExpansion ? readExpansionTable(text) : readBaseTable(text);
}

} // namespace ks::classic::game1
