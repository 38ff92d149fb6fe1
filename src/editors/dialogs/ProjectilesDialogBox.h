/*
 * Declares a list dialog over one player's projectiles: the overrides supply and edit the entries,
 * and the private handlers answer the three controls that show the details of one entry.
 */
#pragma once

#include "editors/dialogs/ListDialogBox.h"

namespace ks::inline platform {
class CheckBox;
class NumericStepper;
} // namespace ks::inline platform

namespace ks::games {
class Player;
}

namespace ks::editors {

/// The ammunition that a castle grants.
class ProjectilesDialogBox : public ListDialogBox {
public:
    ProjectilesDialogBox(SceneEditor& editor, games::Player& player, Callback<> onClose);

protected:
    void addDetails() override;
    int numEntries() const override;
    std::string rowText(int index) const override;
    void addEntry() override;
    void removeEntry(int index) override;
    void showEntry(int index) override;

private:
    void handlePick();
    void handleTotalChange();
    void handleInfiniteChange();

    // Shared ownership keeps the player alive while the dialog holds it, although the constructor
    // takes a plain reference.
    std::shared_ptr<games::Player> player;
    std::shared_ptr<ComboBox> kind;
    std::shared_ptr<NumericStepper> total;
    std::shared_ptr<CheckBox> infinite;
};

} // namespace ks::editors
