#pragma once

#include "classic/game2/builder/dialogs/SavedDizeroList.h"

namespace ks::classic::game2 {

/// Offers the saved castles to be loaded or deleted.
class EditorLoadPopup : public SavedDizeroList {
public:
    explicit EditorLoadPopup(Library& library) : SavedDizeroList(library, "EditorLoadPopup") {}

    /// The callbacks get a place in the list as it is by then.
    void init(std::span<const SavedDizero> saved, const Callback<std::size_t>& onLoad,
              const Callback<std::size_t>& onDelete);

private:
    void select(const MovieClip* row);

    std::optional<std::size_t> selectedItem;
};

} // namespace ks::classic::game2
