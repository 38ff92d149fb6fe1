/*
 * Turns one comma-separated entry of a castle code into a record and back. parse() checks the
 * number of fields, then that the code is known, then that the numbers are within bounds, and
 * gives nothing if one of these fails. toString() writes the fields in the order in which parse()
 * reads them.
 */
#include "classic/game2/enums/CastleEntry.h"

#include "classic/game2/Edition.h"
#include "classic/game2/enums/BlockMaterial.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "utils/StringUtil.h"

#include <cmath>

namespace ks::classic::game2 {
namespace {

using math::MathEx;

constexpr std::size_t FIELDS = 6;

// Codes come from other players. These limits lie far beyond anything that the builder writes.
constexpr double FARTHEST = 100'000;
constexpr double THINNEST_BLOCK = 1;
constexpr double WIDEST_BLOCK = 400, TALLEST_BLOCK = 1100;

bool hasSaneNumbers(const CastleEntry& entry) {
    // A coordinate that is not a number fails the comparison and is refused as well. The scales
    // are judged by the size they give the block, so zero and negative ones are out, while the
    // rotation may be any finite number.
    return std::abs(entry.x) <= FARTHEST && std::abs(entry.y) <= FARTHEST && std::isfinite(entry.rotation) &&
           MathEx::isInRange(entry.scaleX * forms::BLOCK.width, THINNEST_BLOCK, WIDEST_BLOCK) &&
           MathEx::isInRange(entry.scaleY * forms::BLOCK.height, THINNEST_BLOCK, TALLEST_BLOCK);
}

} // namespace

std::optional<CastleEntry> CastleEntry::parse(std::string_view text, const Edition& edition) {
    const auto fields = utils::StringUtil::split(text, ',');
    // Makes sure that fields[0] to fields[5] exist before they are read below. More than six are
    // accepted only with the expansion.
    if (fields.size() < FIELDS || (fields.size() > FIELDS && !edition.hasExpansionContent))
        return std::nullopt;
    // A seventh field of "1" marks the entry as fixed: "bws,450,590,0.5,1,0,1" is, the same text
    // without its last field is not. With eight fields the mark is not read.
    const CastleEntry entry{.code = fields[0],
                            .x = parseNumber(fields[1]),
                            .y = parseNumber(fields[2]),
                            .scaleX = parseNumber(fields[3]),
                            .scaleY = parseNumber(fields[4]),
                            .rotation = parseNumber(fields[5]),
                            .fixed = fields.size() == FIELDS + 1 && fields.back() == "1"};
    const bool known = edition.blockMaterial().find(entry.code) || CharacterMaterial::isCharacterMaterial(entry.code);
    return known && hasSaneNumbers(entry) ? std::optional(entry) : std::nullopt;
}

std::string CastleEntry::toString() const {
    std::string text = code;
    for (double number : {x, y, scaleX, scaleY, rotation})
        text += "," + numberText(MathEx::roundDecimal(number));
    // The mark is left out when unset, which keeps the entry at the six fields that every edition
    // accepts.
    return fixed ? text + ",1" : text;
}

} // namespace ks::classic::game2
