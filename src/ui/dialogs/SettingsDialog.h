#pragma once

#include "engine/dynamics/Bundle.h"
#include "ui/dialogs/ButtonDialog.h"

namespace ks::inline platform {
class CheckBox;
class ComboBox;
class Label;
class LabelledSlider;
class VBox;
} // namespace ks::inline platform

namespace ks::ui {

/// Edits `Global::settings()`. Volume, mute and quality apply at once; Save applies the rest and stores them all, and
/// Cancel puts everything back as it was when the dialog was made.
class SettingsDialog : public ButtonDialog {
public:
    explicit SettingsDialog(DisplayObjectContainer* parent, double x = 0, double y = 0,
                            Callback<MouseEvent&> onSave = {}, Callback<MouseEvent&> onCancel = {})
        : ButtonDialog(parent, x, y), _onSave(std::move(onSave)), _onCancel(std::move(onCancel)) {}

    void startAnimation() { show(); }
    void draw() override;

protected:
    void addChildren() override;

private:
    void addControls();
    std::shared_ptr<CheckBox> addCheckBox(std::string name, std::string caption, bool selected);
    void applyVolume();
    void applyMute();
    void applyQuality();
    void save(MouseEvent& event);
    void cancel(MouseEvent& event);

    Callback<MouseEvent&> _onSave;
    Callback<MouseEvent&> _onCancel;
    engine::Bundle _snapshot;

    std::shared_ptr<Label> _title;
    std::shared_ptr<VBox> _box;
    std::shared_ptr<LabelledSlider> _volume;
    std::shared_ptr<CheckBox> _mute;
    std::shared_ptr<ComboBox> _quality;
    std::shared_ptr<CheckBox> _throttle;
    std::shared_ptr<CheckBox> _blood;
};

} // namespace ks::ui
