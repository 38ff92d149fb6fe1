#pragma once

#include "classic/game2/enums/CastleEntry.h"
#include "platform/library/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace ks::classic::game2 {

class Editor;

/// Fills an empty clip with rows of buttons that each show a piece, so that a palette always matches the edition's
/// tables. Its tool owns it.
class PieceGrid {
public:
    /// `slot` is the symbol of a square button, whose child "button" takes the presses.
    PieceGrid(Editor& edit, std::shared_ptr<MovieClip> holder, std::string slot, int columns);

    /// Without a code the button shows the sign for removal.
    void add(std::string name, const CastleEntry& piece, std::string_view rollOver, const Callback<>& onClick);
    void startNewRow();
    /// Highlights the button of that name alone.
    void highlight(std::string_view name);

private:
    Editor& edit;
    std::shared_ptr<MovieClip> holder;
    std::string slot;
    int columns;
    int nextCell = 0;
    std::vector<std::shared_ptr<MovieClip>> buttons;
};

} // namespace ks::classic::game2
