/*
 * Shows the shared settings in controls and writes changes back to them. A snapshot is taken
 * before the controls are built; volume, mute and quality then write through their listeners,
 * while the two effect boxes are read only on saving. Saving and cancelling both store the
 * settings before they call the owner, so the owner may take the dialog away in its callback.
 */
#include "ui/dialogs/SettingsDialog.h"

#include "common/Global.h"
#include "common/Settings.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/Box.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LabelledSlider.h"

namespace ks::ui {
namespace {

using common::Global;

constexpr double MARGIN = 5;
constexpr double SPACING = 10;
constexpr double BOTTOM_PADDING = 28;
constexpr double TITLE_SIZE = 25;
constexpr double FULL_VOLUME = 100;
constexpr double VOLUME_STEP = 5;
constexpr double QUALITY_WIDTH = 150;

} // namespace

void SettingsDialog::addChildren() {
    // Has to precede the controls, whose listeners change the live settings; cancel restores
    // exactly this state.
    Global::settings().serialize(_snapshot);
    _title = make<Label>(&holder(), 0, MARGIN, "Settings");
    _title->setFontSize(TITLE_SIZE);
    _box = make<VBox>(&holder(), MARGIN, MARGIN);
    _box->setSpacing(SPACING);
    // The back that puts the box on parchment comes only when the dialog opens, after the controls first draw.
    _box->setFinish(skin::Finish::Parchment);
    addControls();
    addButton("SaveBtn", {this, &SettingsDialog::save});
    addButton("CancelBtn", {this, &SettingsDialog::cancel});
}

void SettingsDialog::addControls() {
    const common::Settings& settings = Global::settings();
    _volume = make<LabelledSlider>(_box.get(), 0, 0, "Volume", Callback<>(this, &SettingsDialog::applyVolume));
    _volume->setName("volume");
    _volume->setWidth(BACK_WIDTH - 2 * MARGIN);
    _volume->setRange(0, FULL_VOLUME);
    _volume->setTick(VOLUME_STEP);
    // The setting is a fraction and the slider a percentage: 0.35 shows as 35, and applyVolume
    // divides by 100 again.
    _volume->setValue(settings.soundVolume() * FULL_VOLUME);

    _mute = addCheckBox("mute", "Mute Sound", settings.disableSound());
    _mute->addEventListener(Event::CHANGE, {this, &SettingsDialog::applyMute});

    make<Label>(_box.get(), 0, 0, "Graphic Quality:");
    _quality = make<ComboBox>(_box.get());
    _quality->setName("quality");
    _quality->setItems({"LOW", "MEDIUM", "HIGH", "ULTRA HIGH"});
    _quality->setWidth(QUALITY_WIDTH);
    _quality->setSelectedIndex(settings.graphicQuality());
    // Attached after the list and index are set, so that filling the control writes nothing to the
    // settings.
    _quality->addEventListener(Event::SELECT, {this, &SettingsDialog::applyQuality});

    _throttle = addCheckBox("throttle", "Throttle Special Effects", settings.limitEffects);
    _blood = addCheckBox("blood", "Disable Blood/Gore", settings.disableBlood);
}

std::shared_ptr<CheckBox> SettingsDialog::addCheckBox(std::string name, std::string caption, bool selected) {
    auto box = make<CheckBox>(_box.get(), 0, 0, std::move(caption));
    box->setName(std::move(name));
    box->setSelected(selected);
    return box;
}

// Works from top to bottom, as each position needs the height above it. The box is drawn at once
// so that its height is current. With a title 30 high at 5, the box starts at 45; if it is 200
// high, the back becomes 273, and arrange adds the gap and the buttons.
void SettingsDialog::draw() {
    _volume->setEnabled(!_mute->selected());
    _title->setX((BACK_WIDTH - _title->width()) / 2);
    _box->setY(_title->y() + _title->height() + SPACING);
    _box->draw();
    setHeight(arrange(_box->y() + _box->height() + BOTTOM_PADDING));
}

void SettingsDialog::applyVolume() {
    Global::settings().setSoundVolume(_volume->value() / FULL_VOLUME);
}

void SettingsDialog::applyMute() {
    Global::settings().setDisableSound(_mute->selected());
    // Redraws so that the volume slider is disabled while the sound is muted.
    draw();
}

void SettingsDialog::applyQuality() {
    // With no item selected, the stored quality stays as it is.
    if (_quality->selectedItem())
        Global::settings().setGraphicQuality(_quality->selectedIndex());
}

void SettingsDialog::save(MouseEvent& event) {
    // These three were applied as they changed, but the settings can also change from outside the
    // dialog while it is open. Applying them again makes what the controls show the state that is
    // stored.
    applyMute();
    applyVolume();
    applyQuality();
    Global::settings().limitEffects = _throttle->selected();
    Global::settings().disableBlood = _blood->selected();
    Global::saveSettings();
    _onSave(event);
}

void SettingsDialog::cancel(MouseEvent& event) {
    Global::settings().deserialize(_snapshot);
    // The control bar's mute button stores its change at once, also while this dialog is open, so what is put back
    // is stored again: otherwise the next launch, and the button, would keep the change that was just undone.
    Global::saveSettings();
    _onCancel(event);
}

} // namespace ks::ui
