/*
 * Plays each widget twice with the same input, first the enabled one and then its twin whose name
 * ends in _off. The expected value is chosen by the enabled flag, so one body proves both that a
 * widget answers and that a disabled one keeps its starting value. Widgets are looked up by name
 * and type, and aimed at through their place on the stage.
 */
#include "platform/display/Stage.h"
#include "platform/widgets/Accordion.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/LabelledSlider.h"
#include "platform/widgets/List.h"
#include "platform/widgets/NumericStepper.h"
#include "platform/widgets/PushButton.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/Window.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;

using Widgets = Journey;

template <class T>
std::shared_ptr<T> widget(const std::string& name) {
    // A missing widget and one of another type both give null here, and both end in the exception
    // that names it.
    const auto found = std::dynamic_pointer_cast<T>(find(name));
    if (!found)
        throw std::runtime_error(name + " is not showing");
    return found;
}

/// The middle of a widget's nominal size, which is where a player aims.
Point centreOf(const DisplayObject& object) {
    // The middle is worked out in the widget's own coordinates and then turned into a stage
    // position for the pointer.
    return object.localToGlobal({object.width() / 2, object.height() / 2});
}

/// Each widget of the kit, played with the pointer and the keyboard: those on the left answer, and the same
/// presses, drags, wheels and keys leave those on the right, in a disabled box, as they were.
TEST_F(Widgets, EachAnswersRealInputOnlyWhileEnabled) {
    open("widgets");
    for (const std::string side : {"", "_off"}) {
        SCOPED_TRACE(side);
        const bool enabled = side.empty();
        const auto named = [&](const char* kind) { return kind + side; };

        click(centreOf(*widget<PushButton>(named("toggle"))));
        EXPECT_EQ(widget<PushButton>(named("toggle"))->selected(), enabled);
        click(centreOf(*widget<CheckBox>(named("check"))));
        EXPECT_EQ(widget<CheckBox>(named("check"))->selected(), enabled);

        const auto slider = widget<LabelledSlider>(named("slider"));
        const Rectangle track = slider->slider().getBounds(nullptr);
        // The drag ends 50 past the track's right end, so the value must stop at its maximum of
        // 100. The disabled slider stays at 50.
        drag(Point{track.x + track.width / 2, track.centre().y}, Point{track.right() + 50, track.centre().y});
        EXPECT_EQ(slider->value(), enabled ? 100 : 50);

        const auto stepper = widget<NumericStepper>(named("stepper"));
        click(centreOf(*stepper->child("up_btn")));
        // One press adds a step of 0.1, from 1.5 to 1.6.
        EXPECT_EQ(stepper->value(), enabled ? 1.6 : 1.5);

        const auto input = widget<InputText>(named("input"));
        click(centreOf(*input));
        type("Keep smash! 123456789012345678901234567890");
        // The exclamation mark is refused and the text is cut at 24 characters: 11 for "Keep smash
        // " and 13 digits.
        EXPECT_EQ(input->text(), enabled ? "Keep smash 1234567890123" : "");

        const auto combo = widget<ComboBox>(named("combo"));
        click(centreOf(*combo));
        // The disabled box does not open, so there would be no item to click. Castle 3 is the
        // third item, index 2.
        if (enabled)
            click("=Castle 3");
        EXPECT_EQ(combo->selectedIndex(), enabled ? 2 : List::NONE);

        const auto list = widget<List>(named("list"));
        const Rectangle rows = list->getBounds(nullptr);
        // A point 30 below the top falls in the second row, which is index 1.
        click(Point{rows.x + 30, rows.y + 30});
        EXPECT_EQ(list->selectedIndex(), enabled ? 1 : List::NONE);

        const auto accordion = widget<Accordion>(named("accordion"));
        click(centreOf(*accordion->getWindowAt(2)));
        EXPECT_EQ(accordion->openIndex(), enabled ? 2 : 0);

        const auto bar = widget<ScrollBar>(named("scrollbar"));
        // The wheel acts where the pointer is, so the pointer has to be over the bar first.
        move(centreOf(*bar));
        wheel(-3);
        EXPECT_EQ(bar->value() > 0, enabled);

        const auto area = widget<TextArea>(named("area"));
        click(centreOf(*area));
        // The click puts the caret somewhere in the middle of the text, and the typed word has to
        // land at the end.
        key("Ctrl+End");
        type(" More");
        EXPECT_EQ(area->text().ends_with(" More"), enabled);
    }
}

} // namespace
} // namespace ks::test
