#pragma once

#include "editors/dialogs/EditorDialogBox.h"

namespace ks::inline platform {
class ComboBox;
class List;
class PushButton;
class VBox;
} // namespace ks::inline platform

namespace ks::editors {

/// Edits a list that lives in the scene: a row for each entry, ADD and REMOVE, and below them the details of the
/// selected entry. Every edit takes effect at once, and none is recorded for undo. Nothing else runs while it is up,
/// so a row's index is that of its entry.
class ListDialogBox : public EditorDialogBox {
public:
    ListDialogBox(SceneEditor& editor, std::string title, Callback<> onClose);

protected:
    void addChildren() override;

    /// Puts the controls for one entry into `details`.
    virtual void addDetails() = 0;
    virtual int numEntries() const = 0;
    virtual std::string rowText(int index) const = 0;
    /// At the end, if at all.
    virtual void addEntry() = 0;
    virtual void removeEntry(int index) = 0;
    /// Fills the details.
    virtual void showEntry(int index) = 0;
    /// The selection is about to be shown, or has gone.
    virtual void clearDetails() {}

    /// The details take input only while there is one.
    int selectedIndex() const;
    void drawSelectedItem();
    void relabelSelectedRow();
    std::shared_ptr<ComboBox> addChoice(std::string prompt, double width, Callback<> onPick);

    std::shared_ptr<VBox> details;

private:
    void addMissingRows();
    void handleAddClick();
    void handleRemoveClick();

    std::shared_ptr<List> rows;
    std::shared_ptr<PushButton> removeButton;
};

} // namespace ks::editors
