/*
 * Fills the stage with two panels of widgets, one enabled and one disabled, so that both looks can
 * be compared side by side. Both panels come from one function, which differs only in position,
 * title, name suffix and enabled state. Each panel has two boxes that stack their widgets in
 * columns, and a scroll bar placed by hand. Widgets join the display through the parent given when
 * they are made, so the local pointers may go at the end.
 */
#include "openers/Openers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Accordion.h"
#include "platform/widgets/Box.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LabelledSlider.h"
#include "platform/widgets/List.h"
#include "platform/widgets/NumericStepper.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PushButton.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/Window.h"

#include <fmt/format.h>

namespace ks::drive {
namespace {

constexpr double HALF = Stage::WIDTH / 2;

// Labels and values both count from 1: castles(2) gives "Castle 1" with 1 and "Castle 2" with 2.
std::vector<ListItem> castles(int count) {
    std::vector<ListItem> items;
    for (int number = 1; number <= count; ++number)
        items.emplace_back(fmt::format("Castle {}", number), number);
    return items;
}

/// One of each widget, named by its kind and `suffix`, on a panel that fills half the stage.
void showEveryWidget(double left, const std::string& title, const std::string& suffix, bool enabled) {
    const auto panel = make<Panel>(&Stage::current(), left, 0);
    panel->setSize(HALF, Stage::HEIGHT);
    panel->setName("panel" + suffix);
    DisplayObjectContainer* content = panel->content();
    // Hands the widget back in its own type, so that calls for that kind can follow. With the
    // suffix "_off", "combo" becomes "combo_off".
    const auto named = [&](auto widget, const std::string& kind) {
        widget->setName(kind + suffix);
        return widget;
    };

    const auto first = make<VBox>(content, 10, 10);
    first->setSpacing(8);
    named(make<Label>(first.get(), 0, 0, title), "label")->setBold(true);
    named(make<PushButton>(first.get(), 0, 0, "Push"), "button");
    named(make<PushButton>(first.get(), 0, 0, "Toggle"), "toggle")->setToggle(true);
    const auto wide = named(make<PushButton>(first.get(), 0, 0, "Wide as its label"), "wide");
    wide->setAutoWidth(true);
    named(make<CheckBox>(first.get(), 0, 0, "Mute Sound"), "check");
    const auto slider = named(make<LabelledSlider>(first.get(), 0, 0, "Volume"), "slider");
    // The range comes before the value, so that 50 is set against 0 to 100; it also falls on a
    // tick of 10.
    slider->setRange(0, 100);
    slider->setTick(10);
    slider->setValue(50);
    const auto stepper = named(make<NumericStepper>(first.get()), "stepper");
    // A fractional step brings decimals into the display: 1.5 is fifteen steps of 0.1.
    stepper->setStep(0.1);
    stepper->setValue(1.5);
    const auto fixed = named(make<NumericStepper>(first.get()), "fixedstepper");
    fixed->setEditable(false);
    named(make<ComboBox>(first.get(), 0, 0, "Choose a castle", castles(6)), "combo")->setSize(150, 20);
    const auto input = named(make<InputText>(first.get(), 0, 0, ""), "input");
    // Only the width changes; the field keeps the height it came with.
    input->setSize(180, input->height());
    input->setMaxChars(24);
    input->setRestrict("a-zA-Z0-9 ");
    const auto row = make<HBox>(first.get());
    make<PushButton>(row.get(), 0, 0, "Left")->setSize(60, 20);
    make<PushButton>(row.get(), 0, 0, "Right")->setSize(60, 20);
    const auto icon = make<Shape>();
    icon->graphics().beginFill(0xB03A2E);
    // Centre and radius are equal, so the circle spans 0 to 12 each way and starts at the shape's
    // origin.
    icon->graphics().drawCircle(6, 6, 6);
    icon->graphics().endFill();
    const auto withIcon = named(make<PushButton>(first.get(), 0, 0, "With an icon"), "iconbutton");
    withIcon->setIcon(icon);
    withIcon->setAutoWidth(true);
    named(make<PushButton>(first.get()), "glyph")->setGlyph(skin::Glyph::Cross);

    const auto second = make<VBox>(content, 220, 10);
    second->setSpacing(8);
    const auto area = named(make<TextArea>(second.get(), 0, 0, "A text area.\nIt wraps and scrolls."), "area");
    area->setSize(190, 70);
    const auto list = named(make<List>(second.get(), 0, 0, castles(12)), "list");
    // Twelve entries in a height of 90 leave 7.5 for each, so taller rows have to scroll.
    list->setSize(190, 90);
    const auto accordion = named(make<Accordion>(second.get()), "accordion");
    accordion->setSize(190, 110);
    for (const char* name : {"Blocks", "People", "Weapons"})
        make<Label>(accordion->addWindow(name).get(), 4, 4, fmt::format("The {}", name));
    const auto window = named(make<Window>(second.get(), 0, 0, "Window"), "window");
    window->setHasCloseButton(true);
    window->setSize(190, 70);
    make<Label>(window.get(), 4, 4, "Clipped content that runs past the edge");
    // The second column starts at 220 and its widgets are 190 wide, ending at 410, which leaves a
    // gap of 4.
    const auto bar = named(make<ScrollBar>(content, 414, 10), "scrollbar");
    bar->setSize(ScrollBar::THICKNESS, 200);
    bar->setRange(0, 100);
    bar->setPageSize(20);
    // Only the boxes and the bar are told; the widgets inside rely on their box to pass the state
    // on. The casts give the list one element type.
    for (Component* part : {static_cast<Component*>(first.get()), static_cast<Component*>(second.get()),
                            static_cast<Component*>(bar.get())})
        part->setEnabled(enabled);
}

} // namespace

void openWidgets() {
    Stage& stage = Stage::current();
    stage.removeChildren();
    // The suffix keeps names apart, so a script can address "button" and "button_off" separately.
    showEveryWidget(0, "Enabled", "", true);
    showEveryWidget(HALF, "Disabled", "_off", false);
}

} // namespace ks::drive
