#pragma once

#include "platform/library/MovieClip.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ks::classic::game2 {

class EditorScrollBar;

struct SavedDizero {
    std::string name;
    /// As it was stored, even if it cannot be read.
    std::string code;
};

/// A dialog that shows the names of the saved castles as scrolling rows. Its popup owns it.
class SavedDizeroList : public MovieClip {
protected:
    SavedDizeroList(Library& library, std::string_view symbol) : MovieClip(library, symbol), rowLibrary(library) {}

    void listDizeros(std::span<const SavedDizero> saved);
    void removeRow(std::size_t index);

    std::vector<std::shared_ptr<MovieClip>> rows;

private:
    void arrangeRows();

    Library& rowLibrary;
    std::shared_ptr<EditorScrollBar> scrollBar;
};

} // namespace ks::classic::game2
