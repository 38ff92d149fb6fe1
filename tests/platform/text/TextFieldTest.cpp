/*
 * Tests text from markup to editing: how tags become spans, which letters a restriction lets
 * through, how a field sizes, wraps and scrolls, and how keys, pointer and clipboard change it.
 * The field tests share one fixture, which sends input through the stage as a player would and
 * reads the result from the field. Its font is of fixed width, so that expected positions can be
 * reckoned from letters and lines.
 */
#include "platform/text/TextField.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/host/Host.h"
#include "platform/text/TextEditing.h"
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

/// The advance of every letter of the fixed-width face at size 10.
constexpr double LETTER = 6;
// The height of one line of that face, used for field heights and to aim the pointer.
constexpr double LINE = 12;

class Text : public testing::Test {
protected:
    // Holds the modifiers only for this one press and clears them after, so that they cannot leak
    // into the next key.
    void key(int code, Modifiers modifiers = {}) {
        input.setModifiers(modifiers);
        input.keyDown(code);
        input.keyUp(code);
        input.setModifiers({});
    }

    // Makes the field editable before it gets the focus; a test that skips this has a read-only
    // field.
    void focus() {
        field->setEditable(true);
        Stage::current().setFocus(field);
    }

    // The left edge of a letter on the first line, at half its height: index 2 lies 12 to the
    // right of the gutter.
    static Point atLetter(int index) { return {TextField::GUTTER + index * LETTER, LINE / 2}; }

    // Must stay the first member: members are made in this order, and the two below already ask
    // for the current input and stage.
    Runtime runtime;
    StageInput& input = StageInput::current();
    std::shared_ptr<TextField> field =
        Stage::current().addChild(make<TextField>(TextFormat{.font = "Courier New", .size = 10}));
};

TEST(RichText, ReadsTagsAndEntitiesAndKeepsWhatIsNeither) {
    // Holds one of each case: tags in either case, both kinds of quotes, known and unknown
    // entities, a lone "<", an unknown tag, a Windows line end, a byte that is not UTF-8, a
    // closing tag without an opening one, and a tag cut off at the end.
    const RichText text = RichText::fromHtml(
        "a<B>b<font color='#FF8000' size=\"20\">c</font></b>d<br/>&lt;&#233;&x; 1 < 2 <x>\r\n\xFF</u><b");
    // The break and the line end each become one "\n", the bad byte becomes U+FFFD, and the
    // unknown and stray tags vanish. "&x;", the lone "<" and the unfinished "<b" stay as text.
    EXPECT_EQ(text.text, "abcd\n<é&x; 1 < 2 \n\uFFFD<b");
    // "c" lies inside both tags, so its span carries the bold of the outer one along with its own
    // colour and size.
    EXPECT_EQ(text.spans, (std::vector<TextSpan>{{.begin = 1, .end = 2, .bold = true},
                                                 {.begin = 2, .end = 3, .bold = true, .color = 0xFF8000, .size = 20}}));
}

TEST(Restrict, ListsRangesAndRefusals) {
    // A dash at the start is a letter, and between two letters it makes a range. A caret at the
    // start lets through all but what follows, and a later one takes letters out again, so "a-z^m"
    // refuses "m". A backslash makes either a plain letter, which is why "b" is refused in the
    // fourth case.
    const struct {
        std::string_view pattern, allowed, refused;
    } cases[] = {{"-0-9.%", "-59.%", "a/"},
                 {"^`~", "a ", "`~"},
                 {"a-z^m", "az", "mA"},
                 {"\\^a\\-c", "^a-c", "b"},
                 {"", "", "a"}};
    for (const auto& [pattern, allowed, refused] : cases) {
        for (const char letter : allowed)
            EXPECT_TRUE(allowedBy(pattern, letter)) << pattern << " " << letter;
        for (const char letter : refused)
            EXPECT_FALSE(allowedBy(pattern, letter)) << pattern << " " << letter;
    }
}

TEST_F(Text, AutoSizeKeepsOneSideStillAndLeadingBlanksCount) {
    field->setText("  abc\nd");
    // The longest line is "  abc", five letters with its two leading blanks.
    const double width = 5 * LETTER + 2 * TextField::GUTTER;
    for (const auto& [side, left] : {std::pair{TextField::AutoSize::Left, 0.0},
                                     {TextField::AutoSize::Center, 50 - width / 2},
                                     {TextField::AutoSize::Right, 100 - width}}) {
        // The same field takes all three sides in turn, so each must be reckoned from its own box,
        // 100 wide, and not from where the side before left it: the left edge stays at 0, the
        // middle at 50, the right edge at 100.
        field->setAutoSize(side);
        const Rectangle bounds = field->getBounds(nullptr);
        EXPECT_NEAR(bounds.x, left, 0.05);
        EXPECT_NEAR(bounds.width, width, 0.05);
        EXPECT_NEAR(bounds.height, 2 * LINE + 2 * TextField::GUTTER, 0.05);
    }
}

TEST_F(Text, WrapsAtWordsOrInsideOnesTooLongAndScrollsToItsLastLine) {
    field->setWordWrap(true);
    // Room for ten letters across and two lines down.
    field->setSize(10 * LETTER + 5, 2 * LINE + 4);
    field->setText("a siege engine " + std::string(15, 'x'));
    EXPECT_EQ(field->scaleX(), 1);
    // "a siege", "engine", ten x and the last five x.
    EXPECT_EQ(field->numLines(), 4);
    // Seven letters: the blank at which the line breaks does not count in its width.
    EXPECT_NEAR(field->layout().lines()[0].box.width, 7 * LETTER, 0.05);
    field->setScrollV(99);
    // Held to the last useful value: with four lines and two in view, the third is the lowest that
    // can be on top.
    EXPECT_EQ(field->scrollV(), 3);
    field->setText("short");
    EXPECT_EQ(field->scrollV(), 1);
}

TEST_F(Text, ShrinksRatherThanBreakAWord) {
    field->setWordWrap(true);
    field->setShrinkToFit(true);
    field->setWidth(44);
    // Nine letters need 54 at size 10, so the text must shrink to stay on one line.
    field->setText("1,000,000");
    EXPECT_EQ(field->numLines(), 1);
    EXPECT_NEAR(field->textWidth(), 38.5, 1.5);
}

TEST_F(Text, KeysEditWholeCharactersAndEachEditIsAnnounced) {
    int changes = 0;
    field->addEventListener(Event::CHANGE, unowned([&] { ++changes; }));
    focus();
    // The first of four announced changes. Enter adds nothing to this single-line field and is not
    // announced; the others are Delete, the cut and Backspace.
    input.textInput("één two");
    key(Key::HOME);
    // Steps over the whole first "é", which is two bytes, so Delete takes the second one and not
    // half a letter.
    key(Key::RIGHT);
    key(Key::DELETE);
    key(Key::ENTER);
    EXPECT_EQ(field->text(), "én two");
    key(Key::END);
    key(Key::LEFT, {.ctrlKey = true, .shiftKey = true});
    key('X', {.ctrlKey = true});
    key(Key::BACKSPACE);
    EXPECT_EQ(field->text(), "én");
    EXPECT_EQ(Host::current().clipboard(), "two");
    EXPECT_EQ(changes, 4);

    // The caret stood after three bytes, which is now inside "€". It must fall back to that
    // letter's start, so "!" lands before it. Setting the text from code is not announced, so the
    // count rises only by one.
    field->setText("a€");
    input.textInput("!");
    EXPECT_EQ(field->text(), "a!€");
    EXPECT_EQ(changes, 5);
}

TEST_F(Text, LimitsAndListenersBindTypingAndPastingAlike) {
    focus();
    field->setMaxChars(4);
    field->setRestrict("0-9");
    input.textInput("1a");
    Host::current().setClipboard("2x345\n6");
    // The "x" and the line break are dropped before the limit counts, so "234" fills the three
    // places left after "1".
    key('V', {.ctrlKey = true});
    EXPECT_EQ(field->text(), "1234");

    key('A', {.ctrlKey = true});
    // A refused letter must not delete the selected text either.
    input.textInput("x");
    EXPECT_EQ(field->text(), "1234");
    field->addEventListener(TextEvent::TEXT_INPUT, unowned([&](TextEvent& event) {
                                if (event.text != "9")
                                    event.preventDefault();
                            }));
    // Everything is still selected, so a paste that the listener refuses must leave both text and
    // selection; the "9" below then replaces all four digits.
    key('V', {.ctrlKey = true});
    EXPECT_EQ(field->text(), "1234");
    input.textInput("9");
    EXPECT_EQ(field->text(), "9");
}

TEST_F(Text, ThePointerSelectsByDragAndByDoubleClickButCannotEditAReadOnlyField) {
    field->setText("keep smash");
    field->setSelectable(true);
    input.mouseDown(atLetter(2));
    input.mouseMove({500, 5});
    runtime.advanceFrames();
    input.mouseUp({500, 5});
    // Moving after the button is up must not change the selection.
    input.mouseMove(atLetter(4));
    EXPECT_EQ(field->selectedText(), "ep smash");

    // Lets time pass so that the press of the drag does not count towards the double click.
    runtime.advance(1000);
    for (int click = 0; click < 2; ++click) {
        input.mouseDown(atLetter(7));
        input.mouseUp(atLetter(7));
    }
    EXPECT_EQ(field->selectedText(), "smash");
    key(Key::BACKSPACE);
    input.textInput("x");
    EXPECT_EQ(field->text(), "keep smash");
}

TEST_F(Text, ALongPasteScrollsToTheCaret) {
    focus();
    Host::current().setClipboard(std::string(40'000, 'x'));
    key('V', {.ctrlKey = true});
    // With the caret at the end, the text's right edge sits at the inner edge of the field, which
    // is 100 wide.
    EXPECT_NEAR(field->textOrigin().x + field->textWidth(), 100 - TextField::GUTTER, 0.05);

    field->setMultiline(true);
    field->setWordWrap(true);
    key(Key::ENTER);
    // At most 16 letters fit a line, so 40,000 make at least 2,500 lines.
    EXPECT_GT(field->scrollV(), 2000);
    EXPECT_EQ(field->scrollV(), field->maxScrollV());
    key(Key::HOME, {.ctrlKey = true});
    // From the very start, one line down lands on the start of the second line, with the view back
    // at the top.
    key(Key::DOWN);
    EXPECT_EQ(field->scrollV(), 1);
    EXPECT_EQ(field->caretIndex(), static_cast<int>(field->layout().lines()[1].begin));
}

} // namespace
} // namespace ks::test
