/*
 * Drives the widgets as a user would: each test builds them on a real stage, lets frames run so
 * that pending drawing and layout happen, sends pointer, wheel, key or text input, and then checks
 * values, positions or drawn pixels. Most tests share a fixture whose helpers run a frame before
 * they press, since a widget's size and place are settled only then. Announcements are checked by
 * one counter, which a single shared listener raises, so an expected count covers everything that
 * has happened in the test so far.
 */
#include "platform/core/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/text/TextField.h"
#include "platform/widgets/Accordion.h"
#include "platform/widgets/Box.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ImageLoader.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LabelledSlider.h"
#include "platform/widgets/NumericStepper.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PushButton.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Style.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/Window.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

// Label, data and starting index all agree, so a test can still tell which item it holds after
// removals have shifted the indices.
std::vector<ListItem> numbered(int count) {
    std::vector<ListItem> items;
    for (int number = 0; number < count; ++number)
        items.emplace_back(std::to_string(number), number);
    return items;
}

class Widgets : public testing::Test {
protected:
    // The frame comes first, so that the press lands on widgets as they were last changed, not as
    // they were last drawn.
    void press(Point at) {
        runtime.advanceFrames();
        input.mouseDown(at);
    }

    void click(Point at) {
        press(at);
        input.mouseUp(at);
    }

    // This needs a frame of its own before the centre is worked out: the one within press comes
    // after the point has been computed, too late for a size that is still pending.
    void click(const DisplayObject& widget) {
        runtime.advanceFrames();
        click(widget.localToGlobal({widget.width() / 2, widget.height() / 2}));
    }

    void drag(Point from, Point to) {
        press(from);
        input.mouseMove(to);
        input.mouseUp(to);
    }

    // The pointer moves first because the wheel carries no position: it goes to whatever the
    // pointer is over.
    void wheel(Point at, int lines) {
        runtime.advanceFrames();
        input.mouseMove(at);
        input.mouseWheel(lines);
    }

    // Must stay the first member: members are initialised in order of declaration, and the two
    // below ask for the current stage and input.
    Runtime runtime;
    Stage* stage = &Stage::current();
    StageInput& input = StageInput::current();
    int heard = 0;
    Callback<> listener = unowned([this] { ++heard; });
};

// Each draw sets a new width, a change that would ask for yet another draw if sizing from within a
// draw counted. Three frames must still give one draw, and a widget destroyed while a draw is
// pending gets none.
TEST_F(Widgets, DrawingWaitsForTheFrameAndHappensOnce) {
    struct Counted : Component {
        void draw() override { setSize(++draws, 1); }
        int draws = 0;
    };
    const auto widget = make<Counted>();
    widget->setSize(5, 5);
    widget->invalidate();
    EXPECT_EQ(widget->draws, 0);
    runtime.advanceFrames(3);
    EXPECT_EQ(widget->draws, 1);

    widget->invalidate();
    widget->destroy();
    runtime.advanceFrames();
    EXPECT_EQ(widget->draws, 1);
}

TEST_F(Widgets, BoxesFollowTheirChildrenWithinOneFrame) {
    const auto column = make<VBox>(stage);
    column->setAlignment(Box::Alignment::Center);
    const auto row = make<HBox>(column.get());
    const auto label = make<Label>(row.get(), 0, 0, "a");
    const auto beside = make<PushButton>(row.get());
    const auto below = make<PushButton>(column.get());
    runtime.advanceFrames();

    label->setText("a far longer text");
    runtime.advanceFrames();
    // The row places the button after the label and a gap of 5. With a button 100 wide, the column
    // is as wide as the row, label + 5 + 100, so the centred button below starts at half of label
    // + 5.
    EXPECT_NEAR(beside->x(), label->width() + 5, 0.5);
    EXPECT_NEAR(below->x(), (label->width() + 5) / 2, 0.5);
    EXPECT_EQ(column->width(), row->width());

    row->removeChild(label);
    row->setFillsLeftwards(true);
    runtime.advanceFrames();
    // Filling leftwards, the button ends at the row's origin and so starts at minus its width. The
    // column is then two buttons of 20 and a gap of 5, which makes 45.
    EXPECT_EQ(beside->x(), -100);
    EXPECT_EQ(column->height(), 45);
}

TEST_F(Widgets, TheStylesFontCountsFromWhenItIsChanged) {
    const auto before = make<Label>(stage, 0, 0, "castle");
    Style::current().fontSize = 30;
    // The old label is measured after the change as well, so this also shows that it keeps the
    // font size it was made with.
    EXPECT_NEAR(make<Label>(stage, 0, 0, "castle")->textField().textWidth(), 2 * before->textField().textWidth(), 0.1);
}

TEST_F(Widgets, AButtonTogglesOnAClickButNotWhenLetGoElsewhere) {
    const auto button = make<PushButton>(stage, 0, 0, "OK", listener);
    button->setToggle(true);
    drag({50, 10}, {50, 90});
    EXPECT_EQ(heard, 0);
    click(*button);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(button->selected());
}

// A press alone announces nothing: the count stays at 4 when the button is disabled straight after
// the second press, although a long time passes with the pointer still down.
TEST_F(Widgets, AHeldButtonRepeatsUntilItIsLetGoOrDisabled) {
    const auto button = make<PushButton>(stage, 0, 0, "+", listener);
    button->setAutoRepeat(true);
    press({50, 10});
    runtime.advance(550);
    input.mouseUp({50, 10});
    runtime.advance(1000);
    EXPECT_EQ(heard, 3);

    click(*button);
    EXPECT_EQ(heard, 4);
    press({50, 10});
    button->setEnabled(false);
    runtime.advance(1000);
    EXPECT_EQ(heard, 4);
}

TEST_F(Widgets, DisablingABoxCoversAllInItAndTakesTheFocusAway) {
    const auto column = make<VBox>(stage);
    const auto box = make<CheckBox>(column.get(), 0, 0, "Mute Sound", listener);
    const auto field = make<InputText>(column.get(), 0, 0, "", listener);
    click(*field);
    input.textInput("a");
    column->setEnabled(false);
    input.textInput("b");
    click(*box);
    EXPECT_EQ(field->text(), "a");
    EXPECT_FALSE(box->selected());

    column->setEnabled(true);
    click(*box);
    EXPECT_TRUE(box->selected());
    // One announcement is for the typed "a" and one for the last click; what was tried while the
    // column was disabled adds none.
    EXPECT_EQ(heard, 2);
}

// Blue covers the left half of the red, so the pixel at 5 shows the overlap and the one at 15 the
// red alone. Faded as a whole over black, 255 becomes about 128 in both. Were each shape faded by
// itself, about 64 of the red would remain under the blue.
TEST_F(Widgets, ADisabledWidgetFadesAsOnePicture) {
    struct Overlapping : Component {
        void draw() override {
            graphics().clear();
            for (const auto [color, width] : {std::pair{0xFF0000u, 20.0}, std::pair{0x0000FFu, 10.0}}) {
                graphics().beginFill(color);
                graphics().drawRect(0, 0, width, 10);
                graphics().endFill();
            }
        }
    };
    const auto widget = stage->addChild(make<Overlapping>());
    const auto drawn = [&] {
        runtime.advanceFrames();
        BitmapData picture(20, 10, false, 0x000000, 1);
        picture.draw(*stage);
        return std::pair{picture.getPixel(5, 5), picture.getPixel(15, 5)};
    };
    const auto bright = drawn();
    widget->setEnabled(false);
    const auto [over, beside] = drawn();
    EXPECT_LE(redOf(over), 2) << "the red beneath must not show through the blue";
    EXPECT_NEAR(blueOf(over), 128, 2);
    EXPECT_NEAR(redOf(beside), 128, 2);
    widget->setEnabled(true);
    EXPECT_EQ(drawn(), bright);

    // Enabling gives back the blend mode from before, unless another was set in the meantime: here
    // Overlay must win over the Normal that was in force when the widget was disabled.
    widget->setBlendMode(BlendMode::Multiply);
    widget->setEnabled(false);
    widget->setEnabled(true);
    EXPECT_EQ(widget->blendMode(), BlendMode::Multiply);
    widget->setBlendMode(BlendMode::Normal);
    widget->setEnabled(false);
    widget->setBlendMode(BlendMode::Overlay);
    widget->setEnabled(true);
    EXPECT_EQ(widget->blendMode(), BlendMode::Overlay) << "a blend mode set while disabled stays";
}

TEST_F(Widgets, ValuesSetFromCodeAreNotAnnounced) {
    make<CheckBox>(stage, 0, 0, "", listener)->setSelected(true);
    make<LabelledSlider>(stage, 0, 0, "", listener)->setValue(5);
    make<NumericStepper>(stage, 0, 0, listener)->setValue(5);
    make<TextArea>(stage, 0, 0, "", listener)->setText("a");
    const auto bar = make<ScrollBar>(stage, 0, 0, listener);
    bar->setRange(1, 9);
    bar->setValue(5);
    const auto combo = make<ComboBox>(stage, 0, 0, "", numbered(3));
    combo->addEventListener(Event::SELECT, listener);
    combo->setSelectedLabel("2");
    // A frame runs before the count is read, so that an announcement put off until drawing would
    // be caught too.
    runtime.advanceFrames();
    EXPECT_EQ(combo->selectedIndex(), 2);
    EXPECT_EQ(heard, 0);
}

TEST_F(Widgets, ASliderKeepsToItsTicksAndFollowsADragOffItself) {
    const auto slider = make<LabelledSlider>(stage, 0, 0, "Size", listener);
    slider->setRange(5, 20);
    slider->setTick(5);
    runtime.advanceFrames();
    const Slider& track = slider->slider();
    // Six tenths of the way from 5 to 20 is about 14, which the tick of 5 rounds to 15.
    press(track.localToGlobal({track.width() * 0.6, 5}));
    EXPECT_EQ(slider->value(), 15);
    input.mouseMove({700, 300});
    input.mouseUp({800, 300});
    // The button is already up, so this move must change nothing. The two announcements are for 15
    // and for 20; the release adds none.
    input.mouseMove({0, 5});
    EXPECT_EQ(slider->value(), 20);
    EXPECT_EQ(heard, 2);
}

TEST_F(Widgets, AStepperStepsExactlyAndPullsTypedNumbersIntoRange) {
    const auto stepper = make<NumericStepper>(stage, 0, 0, listener);
    stepper->setRange(0, 50);
    stepper->setStep(0.1);
    click(*stepper->child("down_btn"));
    for (int step = 0; step < 3; ++step)
        click(*stepper->child("up_btn"));
    // The comparison is exact: adding 0.1 three times in floating point gives 0.30000000000000004.
    // The click on the down button at 0 changes nothing and is not announced, which leaves three.
    EXPECT_EQ(stepper->value(), 0.3);
    EXPECT_EQ(heard, 3);

    // Writes the value back during typing, which must not rewrite the text: after "1." the value
    // is 1, and if the field were reset to "1", the 5 would make 15 and not 1.5.
    stepper->addEventListener(Event::CHANGE, unowned([&] { stepper->setValue(stepper->value()); }));
    const auto retype = [&](std::string_view keys) {
        click({5, 10});
        input.keyDown(Key::END);
        for (int letter = 0; letter < 5; ++letter)
            input.keyDown(Key::BACKSPACE);
        for (const char letter : keys)
            input.textInput({&letter, 1});
    };
    retype("1.x5");
    EXPECT_EQ(stepper->value(), 1.5);
    retype("99");
    // The first 9 is within 0 to 50 and counts at once; 99 is not, so the value waits at 9. Only
    // when the press elsewhere ends the editing is it pulled to 50.
    EXPECT_EQ(stepper->value(), 9);
    click({400, 400});
    EXPECT_EQ(stepper->value(), 50);

    stepper->setEditable(false);
    retype("7");
    EXPECT_EQ(stepper->value(), 50);
}

TEST_F(Widgets, AScrollBarMovesByArrowTrackThumbAndWheel) {
    const auto bar = make<ScrollBar>(stage);
    bar->setRange(0, 40);
    click({6, 95});
    EXPECT_EQ(bar->value(), 1);
    click({6, 80});
    EXPECT_EQ(bar->value(), 11);
    wheel({6, 50}, 3);
    EXPECT_EQ(bar->value(), 8);
    // The pointer leaves the bar sideways, yet only its way down counts: 15 pixels at about 1.5
    // pixels a value take 8 to 18.
    drag({6, 30}, {200, 45});
    EXPECT_EQ(bar->value(), 18);
}

/// A press on the track beside the thumb moves a page, however near it is to an arrow.
TEST(ScrollTrack, AClickOnTheTrackPagesRightUpToTheArrows) {
    const Runtime runtime;
    const auto bar = make<ScrollBar>(&Stage::current());
    bar->setRange(0, 40);
    constexpr double ARROW = ScrollBar::THICKNESS;
    // The bar is 100 high, so the points lie just inside and just outside both arrows: a track
    // click moves a page of 10, an arrow click a step of 1.
    const struct {
        double y;
        double from;
        double to;
    } clicks[] = {
        {ARROW + 1, 40, 30},      {ARROW + 8, 40, 30}, {ARROW + 15, 40, 30},
        {100 - ARROW - 1, 0, 10}, {ARROW - 1, 40, 39}, {100 - ARROW + 1, 0, 1},
    };
    for (const auto& [y, from, to] : clicks) {
        bar->setValue(from);
        // Without this frame the thumb could still be drawn where the previous case left it, and
        // the press might land on it.
        Runtime::current().advanceFrames();
        StageInput::current().mouseDown({6, y});
        StageInput::current().mouseUp({6, y});
        EXPECT_EQ(bar->value(), to) << "a click at " << y << " from " << from;
    }
}

TEST_F(Widgets, AListSelectsTheItemUnderThePointerAndKeepsItThroughChanges) {
    const auto list = make<List>(stage, 0, 0, numbered(20));
    list->addEventListener(Event::SELECT, listener);
    wheel({20, 30}, -3);
    // Rows are 20 high, so y 30 is the second row shown; scrolled down by three, that is item 4.
    click({20, 30});
    ASSERT_NE(list->selectedItem(), nullptr);
    EXPECT_EQ(std::any_cast<int>(list->selectedItem()->data), 4);

    list->removeItemAt(0);
    EXPECT_EQ(list->selectedItem()->label, "4");
    // With the first item gone, item 4 has moved to index 3, so this removes the selected one.
    list->removeItemAt(3);
    EXPECT_EQ(list->selectedIndex(), List::NONE);

    list->setSelectedIndex(17);
    list->setAllowDeselect(true);
    // Eighteen items are left, and y 90 is the fifth row shown. It holds item 17 only if selecting
    // it scrolled the list so that 13 comes first.
    click({20, 90});
    EXPECT_EQ(list->selectedIndex(), List::NONE);
    EXPECT_EQ(heard, 3);

    list->removeAll();
    click({20, 10});
    EXPECT_EQ(heard, 3);
}

TEST_F(Widgets, AComboBoxOpensWhereThereIsRoomAndClosesOnAPickAPressElsewhereOrLeaving) {
    const auto combo = make<ComboBox>(stage, 0, 550, "[Select]", numbered(3));
    combo->addEventListener(Event::SELECT, listener);
    click(*combo);
    // There is no room below, so the three rows of 20 open upwards from 550 to 490, and y 520
    // falls in the middle one.
    click({20, 520});
    EXPECT_EQ(combo->selectedIndex(), 1);
    EXPECT_FALSE(combo->isOpen());

    click(*combo);
    EXPECT_TRUE(combo->isOpen());
    click({400, 100});
    EXPECT_FALSE(combo->isOpen());
    click(*combo);
    combo->removeFromParent();
    // The open list is a child of the stage, not of the combo box, so it has to be taken off along
    // with it.
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(heard, 1);
}

TEST_F(Widgets, AFinishReachesTheWidgetsWithinAndAComboBoxsOpenList) {
    const auto paper = make<VBox>(stage);
    paper->setFinish(skin::Finish::Parchment);
    // A plain sprite has no finish of its own, so the combo box must find the paper's beyond its
    // direct parent.
    const auto between = paper->addChild(make<Sprite>());
    const auto onPaper = make<ComboBox>(between.get(), 0, 0, "", numbered(3));
    const auto plain = make<ComboBox>(stage, 200, 0, "", numbered(3));
    // Red minus blue at a point on the widget's face: clearly positive on parchment, near zero on
    // the plain grey.
    const auto warmth = [&](const DisplayObject& widget) {
        runtime.advanceFrames();
        BitmapData picture(Stage::WIDTH, Stage::HEIGHT, false, 0x000000, 1);
        picture.draw(*stage);
        const Point inside = widget.localToGlobal({20, widget.height() / 2});
        const auto pixel = picture.getPixel(toInt32(inside.x), toInt32(inside.y));
        return redOf(pixel) - blueOf(pixel);
    };
    EXPECT_GT(warmth(*onPaper), 25);
    EXPECT_LT(std::abs(warmth(*plain)), 5);
    EXPECT_EQ(plain->finish(), skin::Finish::Plain);

    click(*onPaper);
    ASSERT_TRUE(onPaper->isOpen());
    const auto* list = dynamic_cast<const Component*>(stage->getChildAt(stage->numChildren() - 1).get());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->parent(), stage);
    EXPECT_EQ(list->finish(), skin::Finish::Parchment);
}

TEST_F(Widgets, WindowsAndPanelsClipWhatIsPutInThem) {
    const auto window = make<Window>(stage, 0, 0, "EXPORT");
    window->setHasCloseButton(true);
    window->addEventListener(Event::CLOSE, {window, &Window::destroy});
    const auto panel = make<Panel>(window.get());
    panel->setWidth(50);
    make<PushButton>(panel.get(), 0, 0, "", listener);
    // The button is wider than the panel's 50, so x 70 would hit it if the panel did not clip; x
    // 40 does.
    click({70, 30});
    EXPECT_EQ(heard, 0);
    click({40, 30});
    EXPECT_EQ(heard, 1);
    click(*window->child("close_btn"));
    EXPECT_EQ(window->parent(), nullptr);
}

TEST_F(Widgets, AnAccordionOpensTheWindowWhoseBarIsClicked) {
    const auto accordion = make<Accordion>(stage);
    for (const char* title : {"STRUCTURE", "PEOPLE", "TERRAIN"})
        accordion->addWindow(title);
    make<PushButton>(accordion->getWindowAt(1).get(), 0, 0, "", listener);
    // An open window takes 80 and a closed one its bar of 20. With the first open, the second's
    // bar runs from 80 to 100. Once opened, the second starts at 20, its content at 40, where the
    // button is, and the third at 100.
    click({50, 90});
    EXPECT_EQ(accordion->openIndex(), 1);
    click({50, 50});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(accordion->getWindowAt(2)->y(), 100);
}

TEST_F(Widgets, ATextAreasBarFollowsItsTextAndScrollsIt) {
    const auto area = make<TextArea>(stage);
    click(*area);
    input.textInput(std::string(2000, 'x'));
    const int last = area->textField().maxScrollV();
    ASSERT_GT(last, 10);
    // Typing has left the text scrolled to its end. The up arrow goes one line back from there,
    // which shows that the bar had followed.
    click({194, 5});
    EXPECT_EQ(area->textField().scrollV(), last - 1);
}

TEST_F(Widgets, AnImageLoaderShowsOnlyTheLatestPictureAskedFor) {
    // Keeps the callbacks without calling them, so that the test decides when, and in which order,
    // the answers come.
    struct Source : PictureSource {
        void fetch(const std::string&, Callback<std::shared_ptr<BitmapData>> answer) override {
            answers.push_back(answer);
        }
        std::vector<Callback<std::shared_ptr<BitmapData>>> answers;
    };
    const auto loader = make<ImageLoader>(stage);
    loader->addEventListener(ImageLoader::FAILED, listener);
    loader->load("https://example.org/none.png");
    // With no picture source provided the load fails, but this is announced at the next frame, not
    // from within load.
    EXPECT_EQ(heard, 0);
    runtime.advanceFrames();
    EXPECT_EQ(heard, 1);

    const auto source = std::make_shared<Source>();
    runtime.provide<PictureSource>(source);
    loader->load("file:///etc/passwd");
    // A file address is not passed on to the source. This also keeps the two requests below at
    // indices 0 and 1.
    ASSERT_TRUE(source->answers.empty());
    loader->load("https://example.org/old.png");
    loader->load("https://example.org/new.png");
    // The newer request is answered first; the late answer to the older one must not replace its
    // picture, so the width stays 35 and not 9.
    source->answers[1](std::make_shared<BitmapData>(35, 35));
    source->answers[0](std::make_shared<BitmapData>(9, 9));
    runtime.advanceFrames();
    EXPECT_EQ(loader->numChildren(), 1);
    EXPECT_EQ(loader->width(), 35);
}

} // namespace
} // namespace ks::test
