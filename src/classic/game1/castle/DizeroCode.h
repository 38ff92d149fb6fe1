#pragma once

#include "classic/game1/castle/Medal.h"
#include "classic/game1/castle/PieceType.h"

namespace ks::classic::game1 {

struct Edition;

/// A piece of a castle: x from the castle's origin, y in the world.
struct Piece {
    const PieceType* type;
    double x;
    double y;

    bool operator==(const Piece&) const = default;
};

/// A castle, and its text forms. Fields are joined by "~", and pieces are written "type:x,y|":
///
///     background~pieces                       the base edition's editor
///     name~background~pieces                  the expansion's editor, which reads the shorter forms too
///     name~creator~medals~background~pieces   the expansion's table
///
/// Readers check the whole text and throw `ParseError`, so nothing is ever built from half a code.
struct DizeroCode {
    static constexpr std::string_view NO_NAME = "No Name";

    std::string name;
    std::string creator;
    MedalShots medals{};
    int background = 0;
    std::vector<Piece> pieces;

    /// Reads up to the first empty entry.
    static std::vector<Piece> readPieces(std::string_view text);
    static DizeroCode fromEditorCode(std::string_view text, const Edition& edition);
    /// The most pieces that a code from outside may hold: four times the largest castle of the tables. Each pair of
    /// overlapping pieces costs the battle a contact, so a few thousand piled up would take seconds a frame.
    static constexpr size_t MOST_IMPORTED_PIECES = 500;
    /// The longest text that an editor's import field takes: room for the most pieces, each written as long as a piece
    /// can be, and for the line breaks of a code pasted from a page. A field takes seconds to lay out megabytes.
    static constexpr size_t LONGEST_IMPORTED_CODE = 64'000;
    /// `fromEditorCode` for a code pasted into an editor, which refuses one of more than `MOST_IMPORTED_PIECES`.
    static DizeroCode fromImportedCode(std::string_view text, const Edition& edition);
    static DizeroCode fromTableEntry(std::string_view text);
    std::string toEditorCode(const Edition& edition) const;

    /// The name in a code that need not be sound.
    static std::string getDizeroName(std::string_view text);
    /// A name as it can stand in a code.
    static std::string cleanName(std::string_view name);
    /// Puts the name into a code of the expansion's editor. Any other text stays as it is.
    static std::string renamed(std::string_view text, std::string_view name);
};

} // namespace ks::classic::game1
