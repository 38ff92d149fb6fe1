#pragma once

#include "classic/game2/builder/dialogs/SavedDizeroList.h"

namespace ks::classic::game2 {

/// Asks for the name under which the castle is saved.
class EditorSavePopup : public SavedDizeroList {
public:
    explicit EditorSavePopup(Library& library) : SavedDizeroList(library, "EditorSavePopup") {}

    /// `onSave` never gets an empty name.
    void init(const std::string& dizeroName, std::span<const SavedDizero> saved,
              const Callback<const std::string&>& onSave);

private:
    void clearPlaceholder();

    bool nameClicked = false;
};

} // namespace ks::classic::game2
