#pragma once

#include "classic/game1/Context.h"
#include "classic/game1/castle/PieceType.h"

namespace ks::classic::game1 {

/// Works the tabs and the three palettes of an editor's tool panel. Owned by the editor.
class Palettes : public Object {
public:
    enum Tab { BUILD, CHARACTERS, BACKGROUNDS };

    Palettes(const Edition& edition, std::shared_ptr<MovieClip> panel, Callback<int> onBackground);

    /// A tab that was not open already starts on its first item.
    void open(Tab tab);
    /// Null while the backgrounds are open.
    const PieceType* selectedItem() const { return selected ? selected->type : nullptr; }

protected:
    void setUp() override;

private:
    struct Item {
        Tab tab;
        const PieceType* type;
        std::shared_ptr<MovieClip> clip;
    };

    void addItems(Tab tab, char letter, int count);
    void select(const Item* item);

    const Edition& edition;
    std::shared_ptr<MovieClip> panel;
    Callback<int> onBackground;
    std::vector<Item> items;
    const Item* selected = nullptr;
};

} // namespace ks::classic::game1
