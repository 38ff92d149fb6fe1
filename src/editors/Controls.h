#pragma once

#include "platform/widgets/Box.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/NumericStepper.h"
#include "platform/widgets/PushButton.h"
#include "platform/widgets/TextWidget.h"

#include <string>

namespace ks::editors {

// The combinations of widgets that the bars, panels and dialog boxes share. Each adds itself to `parent`.

/// Underlined.
std::shared_ptr<Label> addTitle(Component* parent, std::string text);
/// Centred text, as wide as the side panel allows and as high as it needs.
void addHint(Component* parent, std::string text);
/// Its children are centred vertically.
std::shared_ptr<HBox> addRow(Component* parent, double spacing);

/// As wide as its caption and its icon, which is a symbol of the library.
std::shared_ptr<PushButton> addButton(Component* parent, std::string caption, Callback<> onClick,
                                      std::string_view icon = {});
/// A square one without a caption, named after its icon.
std::shared_ptr<PushButton> addIconButton(Component* parent, std::string_view icon, Callback<> onClick);

/// With its label on the left.
std::shared_ptr<NumericStepper> addStepper(Component* parent, std::string label, std::string name, Callback<> onChange);
/// With its label above it.
std::shared_ptr<InputText> addField(Component* parent, std::string label, std::string name, double width,
                                    Callback<> onChange);

constexpr double TALL_BUTTON_HEIGHT = 25;

} // namespace ks::editors
