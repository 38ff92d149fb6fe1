/*
 * Assembles small groups of widgets for the editors' panels. Each function passes its parent to
 * the constructor of the outermost widget, which attaches it there, and puts any inner widgets
 * inside that one. Where a label goes with a control, only the control is returned, so the caller
 * can read and set its value, while the row or column around it stays in the parent's care.
 */
#include "editors/Controls.h"

#include "editors/Layout.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/text/LongInput.h"
#include "platform/text/TextFormat.h"

namespace ks::editors {

namespace {
constexpr double STEPPER_WIDTH = 52;
/// Between a label and what it names.
constexpr double LABEL_GAP = 1;
/// Far more than any name or line of a castle or a map, and quick to lay out, where megabytes would take seconds.
constexpr std::size_t LONGEST_FIELD_TEXT = 10'000;
} // namespace

std::shared_ptr<Label> addTitle(Component* parent, std::string text) {
    auto title = make<Label>(parent, 0, 0, std::move(text));
    title->setUnderline(true);
    return title;
}

void addHint(Component* parent, std::string text) {
    const auto hint = make<TextBlock>(parent, 0, 0, std::move(text));
    hint->setAlign(TextAlign::Center);
    hint->setWidth(SIDE_WIDTH);
    // The height comes last because it depends on how the text wraps at the width set just above.
    hint->setHeight(hint->neededHeight());
}

std::shared_ptr<HBox> addRow(Component* parent, double spacing) {
    auto row = make<HBox>(parent);
    row->setSpacing(spacing);
    row->setAlignment(Box::Alignment::Center);
    return row;
}

std::shared_ptr<PushButton> addButton(Component* parent, std::string caption, Callback<> onClick,
                                      std::string_view icon) {
    auto button = make<PushButton>(parent, 0, 0, std::move(caption), std::move(onClick));
    // An empty icon name means no icon, and the button then keeps its default height.
    if (!icon.empty()) {
        button->setIcon(Library::main().createClip(icon));
        button->setHeight(TALL_BUTTON_HEIGHT);
    }
    // Set for both kinds, after any icon is in place, so that the width can allow for it.
    button->setAutoWidth(true);
    return button;
}

std::shared_ptr<PushButton> addIconButton(Component* parent, std::string_view icon, Callback<> onClick) {
    auto button = make<PushButton>(parent, 0, 0, "", std::move(onClick));
    button->setName(std::string(icon));
    button->setIcon(Library::main().createClip(icon));
    // The side is the same as the height of a button with icon and caption, so both kinds line up
    // in one row.
    button->setSize(TALL_BUTTON_HEIGHT, TALL_BUTTON_HEIGHT);
    return button;
}

std::shared_ptr<NumericStepper> addStepper(Component* parent, std::string label, std::string name,
                                           Callback<> onChange) {
    const auto row = addRow(parent, LABEL_GAP);
    // Goes into the row before the stepper, which puts it on the left.
    make<Label>(row.get(), 0, 0, std::move(label));
    auto stepper = make<NumericStepper>(row.get(), 0, 0, std::move(onChange));
    stepper->setName(std::move(name));
    stepper->setWidth(STEPPER_WIDTH);
    return stepper;
}

std::shared_ptr<InputText> addField(Component* parent, std::string label, std::string name, double width,
                                    Callback<> onChange) {
    const auto column = make<VBox>(parent);
    column->setSpacing(LABEL_GAP);
    make<Label>(column.get(), 0, 0, std::move(label));
    auto field = make<InputText>(column.get(), 0, 0, "", std::move(onChange));
    field->setName(std::move(name));
    field->setWidth(width);
    // A paste that could be no name or line is refused, and the field keeps what it holds.
    refuseLongInput(field->textField(), LONGEST_FIELD_TEXT, {});
    return field;
}

} // namespace ks::editors
