/*
 * Edits a shared vector of spoken lines in place: the base class handles the text, adding and
 * removing, and two derived boxes add a time or a pose. ListDialogBox calls showEntry() for the
 * selected row, and each control's handler writes to the line at selectedIndex(). Derived
 * overrides call the base version first, which puts the text field above their own control.
 */
#include "editors/dialogs/LinesDialogBoxes.h"

#include "editors/Controls.h"
#include "platform/widgets/ComboBox.h"
#include "ui/dialogs/CharacterSpeechDialog.h"

#include <limits>

namespace ks::editors {

namespace {
constexpr std::string_view POSE_KEY = "frameLabel";
constexpr Seconds TIME_STEP = 0.1;
constexpr double POSE_WIDTH = 250;
} // namespace

LinesDialogBox::LinesDialogBox(SceneEditor& editor, std::shared_ptr<std::vector<games::Dialog>> dialogs,
                               Callback<> onClose)
    : ListDialogBox(editor, "CHARACTER DIALOG", std::move(onClose)), dialogs(std::move(dialogs)) {}

void LinesDialogBox::addDetails() {
    words = addField(details.get(), "Text:", "line_txt", room().width, {this, &LinesDialogBox::handleTextChange});
}

int LinesDialogBox::numEntries() const {
    return dialogs ? static_cast<int>(dialogs->size()) : 0;
}

void LinesDialogBox::addEntry() {
    // Without a vector ADD does nothing and numEntries() gives 0, so there is never a row through
    // which line() or removeEntry() could be reached.
    if (dialogs)
        prepare(dialogs->emplace_back("[Dialog]"));
}

void LinesDialogBox::removeEntry(int index) {
    // Only the entry goes here; ListDialogBox removes the row afterwards.
    dialogs->erase(dialogs->begin() + index);
}

void LinesDialogBox::showEntry(int index) {
    words->setText(line(index).text);
}

void LinesDialogBox::handleTextChange() {
    // The line is written first, because relabelling reads the row's text back from it.
    line(selectedIndex()).text = words->text();
    relabelSelectedRow();
}

void CharacterDialogDialogBox::addDetails() {
    LinesDialogBox::addDetails();
    time = addStepper(details.get(), "Time:", "time_stepper", {this, &CharacterDialogDialogBox::handleTimeChange});
    time->setRange(0, std::numeric_limits<double>::max());
    time->setStep(TIME_STEP);
}

std::string CharacterDialogDialogBox::rowText(int index) const {
    return line(index).text + " | " + numberText(line(index).time);
}

void CharacterDialogDialogBox::showEntry(int index) {
    LinesDialogBox::showEntry(index);
    time->setValue(line(index).time);
}

void CharacterDialogDialogBox::handleTimeChange() {
    line(selectedIndex()).time = time->value();
    relabelSelectedRow();
}

void CharacterStartEndDialogDialogBox::addDetails() {
    LinesDialogBox::addDetails();
    pose = addChoice("[Select a frame label]", POSE_WIDTH, {this, &CharacterStartEndDialogDialogBox::handlePosePick});
    for (const std::string_view label : ui::CharacterSpeechDialog::FRAME_LABELS)
        pose->addItem(std::string(label));
}

std::string CharacterStartEndDialogDialogBox::poseOf(int index) const {
    // A line without a pose gives a row such as "Hello | null".
    return line(index).data.getString(POSE_KEY).value_or("null");
}

std::string CharacterStartEndDialogDialogBox::rowText(int index) const {
    return line(index).text + " | " + poseOf(index);
}

void CharacterStartEndDialogDialogBox::showEntry(int index) {
    LinesDialogBox::showEntry(index);
    pose->setSelectedLabel(poseOf(index));
}

void CharacterStartEndDialogDialogBox::prepare(games::Dialog& added) const {
    // This runs before the row is made, so the new row already shows the pose.
    added.data.putString(POSE_KEY, ui::CharacterSpeechDialog::KING_HAPPY);
}

void CharacterStartEndDialogDialogBox::handlePosePick() {
    line(selectedIndex()).data.putString(POSE_KEY, pose->selectedItem()->label);
    relabelSelectedRow();
}

} // namespace ks::editors
