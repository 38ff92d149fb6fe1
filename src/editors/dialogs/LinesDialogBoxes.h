#pragma once

#include "editors/dialogs/ListDialogBox.h"
#include "games/dynamics/Dialog.h"

#include <vector>

namespace ks::inline platform {
class InputText;
class NumericStepper;
} // namespace ks::inline platform

namespace ks::editors {

/// The lines that somebody speaks.
class LinesDialogBox : public ListDialogBox {
public:
    /// The lines belong to an entity of the scene. Without any, the list stays empty.
    LinesDialogBox(SceneEditor& editor, std::shared_ptr<std::vector<games::Dialog>> dialogs, Callback<> onClose);

protected:
    void addDetails() override;
    int numEntries() const override;
    void addEntry() override;
    void removeEntry(int index) override;
    void showEntry(int index) override;

    /// Gives a new line what this kind of line needs.
    virtual void prepare(games::Dialog& added) const = 0;
    games::Dialog& line(int index) const { return dialogs->at(index); }

private:
    void handleTextChange();

    std::shared_ptr<std::vector<games::Dialog>> dialogs;
    std::shared_ptr<InputText> words;
};

/// A character's lines, each at its time.
class CharacterDialogDialogBox : public LinesDialogBox {
public:
    using LinesDialogBox::LinesDialogBox;

protected:
    void addDetails() override;
    std::string rowText(int index) const override;
    void showEntry(int index) override;
    void prepare(games::Dialog& added) const override { added.time = 0; }

private:
    void handleTimeChange();

    std::shared_ptr<NumericStepper> time;
};

/// The king's lines before a level or after it, each with his pose.
class CharacterStartEndDialogDialogBox : public LinesDialogBox {
public:
    using LinesDialogBox::LinesDialogBox;

protected:
    void addDetails() override;
    std::string rowText(int index) const override;
    void showEntry(int index) override;
    void prepare(games::Dialog& added) const override;

private:
    std::string poseOf(int index) const;
    void handlePosePick();

    std::shared_ptr<ComboBox> pose;
};

} // namespace ks::editors
