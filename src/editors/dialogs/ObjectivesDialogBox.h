/*
 * Declares a list box that holds the player and reaches its objectives by row index, with
 * permanent controls for type and name and the rest rebuilt for each selection.
 */
#pragma once

#include "editors/dialogs/ListDialogBox.h"

namespace ks::inline platform {
class InputText;
}

namespace ks::games {
class Objective;
class Player;
} // namespace ks::games

namespace ks::editors {

/// The medals of a castle.
class ObjectivesDialogBox : public ListDialogBox {
public:
    ObjectivesDialogBox(SceneEditor& editor, games::Player& player, Callback<> onClose);

protected:
    void addDetails() override;
    int numEntries() const override;
    std::string rowText(int index) const override;
    void addEntry() override;
    void removeEntry(int index) override;
    void showEntry(int index) override;
    void clearDetails() override;

private:
    // Adds a labelled field that starts with `text`; `write` gets its whole content at each
    // change.
    void addParameter(std::string label, std::string name, std::string_view text, Callback<const std::string&> write);
    void handleTypePick();
    void handleNameChange();

    std::shared_ptr<games::Player> player;
    std::shared_ptr<ComboBox> type;
    std::shared_ptr<InputText> prettyName;
    /// The fields of the selected objective's kind.
    std::shared_ptr<VBox> parameters;
};

} // namespace ks::editors
