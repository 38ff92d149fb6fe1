/*
 * Turns castle codes into `DizeroCode` values and back. Each reader splits the text at the field
 * marks, picks the fields by their count or place, and hands the pieces to `readPieces`, which is
 * shared by the editions and the table. Errors are thrown from the lowest reader that meets them,
 * before a castle is returned. Writing gives the form that the same edition's editor reads.
 */
#include "classic/game1/castle/DizeroCode.h"

#include "classic/game1/Edition.h"
#include "platform/core/Error.h"
#include "utils/StringUtil.h"

#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

using utils::StringUtil;

constexpr char FIELD_MARK = '~';
constexpr size_t NAMED_CODE_FIELDS = 3;
constexpr size_t TABLE_ENTRY_FIELDS = 5;
/// Far beyond the field, yet small enough to be written without an exponent.
constexpr double FARTHEST_COORDINATE = 1e9;

std::vector<std::string> fieldsOf(std::string_view text) {
    return StringUtil::split(text, FIELD_MARK);
}

double readCoordinate(std::string_view text) {
    const double coordinate = parseNumber(text);
    // Blank text needs a test of its own, and the comparison is negated so that NaN is refused as
    // well.
    if (StringUtil::trim(text).empty() || !(std::abs(coordinate) <= FARTHEST_COORDINATE))
        throw ParseError(fmt::format("\"{}\" is not a coordinate", text));
    return coordinate;
}

Piece readPiece(std::string_view entry) {
    const auto parts = StringUtil::split(entry, ':');
    // An entry without a colon gets an empty place, which then fails the size check below.
    // Anything after the second number is ignored, so "w_s:10,20,5" stands at 10,20.
    const auto place = StringUtil::split(parts.size() < 2 ? "" : parts[1], ',');
    const PieceType* type = PieceType::find(parts[0]);
    if (!type || place.size() < 2)
        throw ParseError(fmt::format("\"{}\" is not a piece of a castle", entry));
    return {type, readCoordinate(place[0]), readCoordinate(place[1])};
}

/// Text that is no number reads as 0.
int readBackground(std::string_view text, const Edition& edition) {
    // Cutting the fraction comes before the range check, so 4.9 gives 4 and -0.5 gives 0. NaN
    // passes both comparisons and is left to `toInt32`.
    const double number = std::trunc(parseNumber(text));
    if (number < 0 || number >= edition.backgrounds)
        throw ParseError(fmt::format("There is no background {}", text));
    return toInt32(number);
}

DizeroCode readBaseCode(std::string_view text) {
    const auto fields = fieldsOf(text);
    if (fields.size() < 2)
        throw ParseError("A castle code needs a background and pieces");
    return {.background = readBackground(fields[0], BASE), .pieces = DizeroCode::readPieces(fields[1])};
}

// Fields are found from the end: the last holds the pieces and the one before it the background.
// So "w_s:10,20|" alone is a nameless castle on background 0, and "4~w_s:10,20|" is the same on
// background 4.
DizeroCode readExpansionCode(std::string_view text) {
    const auto fields = fieldsOf(StringUtil::trimCharacters(text, {"\n", "\t", "\r"}));
    if (fields.size() > NAMED_CODE_FIELDS)
        throw ParseError("A castle code has at most a name, a background and pieces");
    return {.name = fields.size() == NAMED_CODE_FIELDS ? fields[0] : std::string(DizeroCode::NO_NAME),
            .background = fields.size() > 1 ? readBackground(fields[fields.size() - 2], BONANZO) : 0,
            .pieces = DizeroCode::readPieces(StringUtil::trimAll(fields.back()))};
}

} // namespace

std::vector<Piece> DizeroCode::readPieces(std::string_view text) {
    std::vector<Piece> pieces;
    for (const std::string& entry : StringUtil::split(text, '|')) {
        // Each written piece ends in a bar, so a whole code splits into its pieces and one empty
        // entry. Text after a doubled bar is not read, and empty text gives no pieces.
        if (entry.empty())
            break;
        pieces.push_back(readPiece(entry));
    }
    return pieces;
}

DizeroCode DizeroCode::fromEditorCode(std::string_view text, const Edition& edition) {
    return edition.isExpansion ? readExpansionCode(text) : readBaseCode(text);
}

DizeroCode DizeroCode::fromImportedCode(std::string_view text, const Edition& edition) {
    DizeroCode code = fromEditorCode(text, edition);
    // The count comes after the reading, so a long code that is also damaged is reported as
    // damaged.
    if (code.pieces.size() > MOST_IMPORTED_PIECES)
        throw ParseError(fmt::format("A castle holds at most {} pieces", MOST_IMPORTED_PIECES));
    return code;
}

DizeroCode DizeroCode::fromTableEntry(std::string_view text) {
    const auto fields = fieldsOf(text);
    // Too few fields leave the shots empty, so the one check on their number also guards the reads
    // of `fields` below.
    const auto shots = StringUtil::split(fields.size() < TABLE_ENTRY_FIELDS ? "" : fields[2], ',');
    DizeroCode code;
    if (shots.size() != code.medals.size())
        throw ParseError("A castle of the table needs a name, a creator, three medals, a background and pieces");
    code.name = fields[0];
    code.creator = fields[1];
    for (size_t i = 0; i < shots.size(); ++i)
        code.medals[i] = toUint32(parseNumber(shots[i]));
    code.background = readBackground(fields[3], BONANZO);
    code.pieces = readPieces(StringUtil::trimAll(fields[4]));
    return code;
}

std::string DizeroCode::toEditorCode(const Edition& edition) const {
    // The name is cleaned first, because a mark inside it would shift the fields after it.
    std::string text = edition.isExpansion ? cleanName(name) + FIELD_MARK : "";
    text += std::to_string(background) + FIELD_MARK;
    for (const Piece& piece : pieces)
        text += fmt::format("{}:{},{}|", piece.type->code, numberText(piece.x), numberText(piece.y));
    return text;
}

std::string DizeroCode::getDizeroName(std::string_view text) {
    const auto fields = fieldsOf(StringUtil::trimCharacters(text, {"\n", "\t"}));
    // Neither the background nor the pieces are looked at, so a damaged code still shows its name.
    return fields.size() < NAMED_CODE_FIELDS ? std::string(NO_NAME) : fields[0];
}

std::string DizeroCode::cleanName(std::string_view name) {
    return StringUtil::trimCharacters(name, {"~"});
}

std::string DizeroCode::renamed(std::string_view text, std::string_view name) {
    if (fieldsOf(text).size() != NAMED_CODE_FIELDS)
        return std::string(text);
    // The text is kept from its first mark on, so "Old~4~w_s:10,20|" renamed to "New" becomes
    // "New~4~w_s:10,20|".
    return cleanName(name).append(text.substr(text.find(FIELD_MARK)));
}

} // namespace ks::classic::game1
