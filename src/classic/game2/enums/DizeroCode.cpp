/*
 * Reads and writes a castle record as JSON with one-letter members, plain or compressed. The
 * compressed forms wrap the plain ones, so both follow the same rules. Reading changes the record
 * in place and leaves members that the text lacks as they were. The entries stay plain text here
 * and are not checked.
 */
#include "classic/game2/enums/DizeroCode.h"

#include "classic/game2/enums/CharacterMaterial.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"
#include "utils/Compressor.h"

#include <algorithm>
#include <type_traits>

namespace ks::classic::game2 {
namespace {

/// An item of the wrong kind becomes an empty text or a height of 0, so that the others keep their places.
template <class T>
bool readList(const Value& member, SharedList<T>& field) {
    // A missing member is no failure: the list keeps what it had. A member that is set but is no
    // list fails the whole read.
    if (!member.toBool())
        return true;
    if (!member.isList())
        return false;
    std::vector<T> items;
    for (const Value& item : member.items()) {
        if constexpr (std::is_same_v<T, double>)
            items.push_back(item.numberOr(0));
        else
            items.push_back(item.textOr(""));
    }
    field = std::move(items);
    return true;
}

template <class T>
Value listOf(const SharedList<T>& field) {
    return Value::list(Value::List(field.begin(), field.end()));
}

} // namespace

bool DizeroCode::fromString(std::string_view text) {
    Value record;
    try {
        record = Value::fromJson(text);
    } catch (const ParseError&) {
        return false;
    }
    // Valid JSON can still hold no record, such as a bare null.
    if (!record.toBool())
        return false;

    if (record["n"].toBool())
        dizeroName = record["n"].toText();
    if (record["p"].toBool())
        playerName = record["p"].toText();
    // Stops at the first bad list: if "l" is bad, "c" and "t" are already taken, while "r" and "o"
    // are not looked at.
    if (!readList(record["c"], dizeroData) || !readList(record["t"], terrainData) ||
        !readList(record["l"], backgroundData) || !readList(record["r"], projectiles))
        return false;
    // A value of 0 counts as absent and leaves `throws` alone, which is NO_GOLD in a new record.
    if (record["o"].toBool())
        throws = toInt32(record["o"].toNumber());
    return true;
}

std::string DizeroCode::toString() const {
    return Value::record({{"n", dizeroName},
                          {"p", playerName},
                          {"c", listOf(dizeroData)},
                          {"t", listOf(terrainData)},
                          {"l", listOf(backgroundData)},
                          {"r", listOf(projectiles)},
                          {"o", throws}})
        .toJson();
}

bool DizeroCode::fromCompressedString(std::string_view text) {
    const auto plain = utils::Compressor::uncompress(text);
    // If the text cannot be uncompressed, the record stays untouched.
    return plain && fromString(*plain);
}

std::optional<std::string> DizeroCode::toCompressedString() const {
    return utils::Compressor::compress(toString());
}

unsigned DizeroCode::totalCharacters() const {
    return static_cast<unsigned>(std::ranges::count_if(dizeroData, [](std::string_view entry) {
        // Compares the text before the first comma, so "king,100,200,1,1,0" counts. An entry
        // without a comma is compared whole, and the numbers play no part.
        return CharacterMaterial::isCharacterMaterial(entry.substr(0, entry.find(',')));
    }));
}

} // namespace ks::classic::game2
