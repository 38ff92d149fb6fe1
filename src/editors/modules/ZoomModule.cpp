#include "editors/modules/ZoomModule.h"

#include "editors/Controls.h"
#include "editors/scene/SceneEditor.h"
#include "platform/text/LongInput.h"
#include "platform/text/TextField.h"

namespace ks::editors {

namespace {
constexpr double GAP = 2;
constexpr double FIELD_WIDTH = 50;
constexpr int LONGEST_TEXT = 4;
/// Far more than a zoom typed with spaces around it, and quick to clean, where megabytes would take half a second.
constexpr std::size_t LONGEST_PASTE = 1'000;
} // namespace

void ZoomModule::addChildren() {
    addTitle(this, "ZOOM");
    const auto row = addRow(this, GAP);
    const auto addStep = [&](std::string_view icon, void (SceneEditor::*step)()) {
        const auto zoom = [this, step] {
            (editor.get()->*step)();
            showZoom();
        };
        addIconButton(row.get(), icon, {this, zoom})->setAutoRepeat(true);
    };

    addStep("IconZoomOut", &SceneEditor::zoomOut);
    percentage = make<InputText>(row.get(), 0, 0, "", Callback<>{this, &ZoomModule::handleTextChange});
    percentage->setName("zoom_txt");
    percentage->setSize(FIELD_WIDTH, TALL_BUTTON_HEIGHT);
    percentage->setAlign(TextAlign::Center);
    percentage->setMaxChars(LONGEST_TEXT);
    percentage->setRestrict("0-9.%\\-");
    // A paste that could be no zoom is refused whole, and the box keeps the zoom it shows.
    refuseLongInput(percentage->textField(), LONGEST_PASTE, {});
    addStep("IconZoomIn", &SceneEditor::zoomIn);
    showZoom();
}

void ZoomModule::update() {
    if (!editor->hudHasFocus())
        showZoom();
}

void ZoomModule::showZoom() {
    const std::string text = numberText(roundHalfUp(editor->camera().zoom * 100)) + "%";
    if (text != percentage->text())
        percentage->setText(text);
}

void ZoomModule::handleTextChange() {
    std::string number = percentage->text();
    if (const std::size_t sign = number.find('%'); sign != std::string::npos)
        number.erase(sign, 1);
    editor->setZoom(parseNumber(number) / 100);

    // Typing goes on in front of the sign.
    TextField& field = percentage->textField();
    const int caret = std::min(field.caretIndex(), static_cast<int>(number.size()));
    percentage->setText(number + "%");
    field.setSelection(caret, caret);
}

} // namespace ks::editors
