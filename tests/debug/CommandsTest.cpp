/*
 * Drives the debug console and the older classic one as a user would, by keys and typed lines, and
 * compares the text that they print. A line is split into a name and typed arguments, then looked
 * up and run, and its result or failure is added to the history. The first fixture opens the
 * console beforehand and answerTo isolates the answer to a single line. The classic console is set
 * up within its own test, which shows where its rules differ.
 */
#include "ConsoleFixture.h"
#include "debug/classic/ClassicConsole.h"
#include "debug/classic/ClassicDebug.h"
#include "debug/console/CommandLine.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "support/ScratchFolder.h"

namespace ks::test {
using debug::CommandFunction;
using debug::CommandLine;
using debug::Debug;

namespace {

// Opens the console in its constructor, so that each test can type at once.
class Commands : public ConsoleFixture {
protected:
    Commands() {
        Debug::init(stage, true);
        // Locations would put text into the history that the exact comparisons below do not
        // expect.
        Debug::settings().showsLocations = false;
        press(Key::GRAVE);
    }

    /// What a line adds to the history after its own echo.
    std::string answerTo(const std::string& line) {
        // The history has to begin with this line's echo, because the echo is cut off by length:
        // for "foo" that is "=> foo" and a line break, 7 characters.
        console().clear(true);
        enter(line);
        return console().getHistory().substr(std::string("=> " + line + "\n").size());
    }
};

struct Calculator : debug::CommandOwner {
    std::string typeName() const override { return "Calculator"; }
    std::vector<Method> methods() override {
        const CommandFunction twice{[](const Value::List& given) { return given[0].toNumber() * 2; }, 1, 1};
        // Of these three, the classic console takes over only twice: its help list shows neither
        // draw, which wants a Sprite, nor old, which carries the extra flag.
        return {{"twice", twice, {{"Number"}}}, {"draw", twice, {{"Sprite"}}}, {"old", twice, {}, true}};
    }
};

} // namespace

TEST(CommandLine, TokensAreTypedByWhatTheyContain) {
    // Quotes do not make a number a text, but a minus sign or an exponent does. Brackets, commas
    // and semicolons separate, so 1,000 becomes 1 and 0, unless double quotes enclose them. Tokens
    // of mere punctuation and empty quotes vanish, and an apostrophe within a word stays.
    const std::pair<const char*, const char*> cases[] = {{"go 5 +5 2.5 '5'", "[5,5,2.5,5]"},
                                                         {"go(-5, 1e3);1,000", R"(["-5","1e3",1,0])"},
                                                         {"go TRUE false ?! ''\r", "[true,false]"},
                                                         {R"(go "it's a;b" don't)", R"(["it's a;b","don't"])"}};
    for (auto [line, arguments] : cases)
        EXPECT_EQ(Value::list(CommandLine::parse(line).arguments).toJson(), arguments);
    // A leading blank leaves the name empty; the script test below meets this again.
    EXPECT_EQ(CommandLine::parse(" go").name, "");
    // The classic dialect drops the apostrophe even inside double quotes and leaves TRUE a text.
    EXPECT_EQ(CommandLine::parse(R"(go "it's" TRUE)", CommandLine::Dialect::Classic).arguments,
              (Value::List{"its", "TRUE"}));
}

TEST_F(Commands, EnterCompletesBeforeItRuns) {
    player.textInput("`mi");
    // Completion needs a single match, and names match anywhere, not just at their start.
    press(Key::TAB);
    EXPECT_EQ(typed(), "mi") << "both min and omit contain it";
    press(Key::BACKSPACE);
    press(Key::BACKSPACE);
    // The first Enter only completes the name, so a second one is needed to run it.
    enter("ex");
    EXPECT_EQ(typed(), "exit");
    EXPECT_TRUE(console().isOpen());
    press(Key::ENTER);
    EXPECT_FALSE(console().isOpen());
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(Commands, UpAndDownRecallEnteredLines) {
    enter("A");
    // Up stops at the oldest line, while Down goes one step past the newest to an empty field.
    enter("B");
    const std::pair<int, const char*> presses[] = {
        {Key::UP, "B"}, {Key::UP, "A"}, {Key::UP, "A"}, {Key::DOWN, "B"}, {Key::DOWN, ""}};
    for (auto [key, line] : presses) {
        press(key);
        EXPECT_EQ(typed(), line);
    }
}

TEST_F(Commands, HelpComesAsAListATableOrForOneCommand) {
    EXPECT_NE(answerTo("HELP").find("info.\n  CLEAR   Clears the console screen.\n  COPY "), std::string::npos);
    // An empty text padded with dashes to 10, 16 and 81 places draws the rule; each width includes
    // the blanks on both sides of a cell.
    const std::string rule = fmt::format("+{:-<10}+{:-<16}+{:-<81}+\n", "", "", "");
    EXPECT_NE(answerTo("help -a").find(rule + "| CLEAR    | [Boolean]      | Clears"), std::string::npos);
    EXPECT_EQ(answerTo("help Help"), "  Provides helpful info for commands.\n  HELP [command]\n"
                                     "    command -  (Optional) Displays help info on that command.\n\n");
    EXPECT_EQ(answerTo("run -h"), answerTo("help run"));
}

TEST_F(Commands, FailuresBecomeErrorLines) {
    // The command would close the console after it runs, but a failure keeps it open so that the
    // error can be read.
    console().addCommand("fail", CommandFunction::action([] { throw Error("No stone left."); }), {.autoClose = true});
    EXPECT_EQ(answerTo("foo"), "ERROR => 'foo' is not a recognized command.\n");
    EXPECT_EQ(answerTo("fail"), "ERROR => Failed to execute command.\nNo stone left.\n");
    for (const char* line : {"run", "run a b", "help nothing"})
        EXPECT_TRUE(answerTo(line).starts_with("ERROR => Failed to execute command. Incorrect number of arguments.\n"));
    EXPECT_TRUE(console().isOpen());
}

TEST_F(Commands, ReservedNamesCannotBeAddedOrRemoved) {
    console().addCommand("Help", {});
    console().addCommand("exit", {});
    EXPECT_EQ(console().getHistory(), "ERROR => 'help' is an internal command and cannot be added.\n"
                                      "ERROR => 'exit' is already a predefined command and cannot be added.\n");
    // The command removes itself while it runs, and its output must still be printed. An action
    // has no result, hence "undefined".
    console().addCommand("wipe", CommandFunction::action([] { console().removeAllCommands(); }),
                         {.outputReturnValue = true});
    EXPECT_EQ(answerTo("wipe"), "OUTPUT => undefined\n");
    // Removing all commands spares COPY but not exit, although exit was refused as a name above.
    EXPECT_TRUE(console().hasCommand("COPY"));
    EXPECT_FALSE(console().hasCommand("exit"));
}

TEST_F(Commands, AnOwnerDeclaresParametersWhichTheOptionsAmend) {
    Calculator calculator;
    // The type comes from the owner's method and the description from the options; the help line
    // joins both.
    console().addCommand("twice", calculator.findMethod("twice")->function,
                         {.params = {{.description = "Any."}}, .outputReturnValue = true, .parent = &calculator});
    EXPECT_EQ(answerTo("twice 21"), "OUTPUT => 42\n");
    EXPECT_TRUE(answerTo("twice -h").ends_with("  TWICE Number\n    Number - Any.\n\n"));

    console().clear(true);
    // Parameters are looked up in the parent by the command's name, not by the function passed,
    // and Calculator has no "thrice".
    console().addCommand("Thrice", calculator.findMethod("twice")->function, {.parent = &calculator});
    EXPECT_EQ(console().getHistory(), "ERROR => Parameters for the 'thrice' command cannot be found.\n"
                                      "Please make sure the method passed is PUBLIC to the 'parent' paramter.\n");
    EXPECT_TRUE(console().hasCommand("thrice")) << "it is added all the same";
}

TEST_F(Commands, ScriptsRunLineByLineAndALoadCannotNest) {
    // The semicolons give three lines. The empty one is skipped without an echo, and " max" keeps
    // its blank, which leaves it without a name.
    EXPECT_EQ(answerTo("run 'omit debug,a;; max'"),
              "  -- Running script...\n=> omit debug,a\n=>  max\nERROR => '' is not a recognized command.\n"
              "  -- Finished running script.\n");

    const ScratchFolder folder;
    const std::string script = (folder.path / "script.txt").string();
    enter("load " + script);
    // Loading ends on a later frame, so the error is there only after time has passed.
    runtime.advance(1);
    EXPECT_TRUE(console().getHistory().ends_with("ERROR => Script failed to load.\n"));
    // The script loads itself. The inner load is echoed but not carried out, or it would go on for
    // ever, and the line after it still runs.
    writeFile(script, "load " + script + "\r\nmax\n");
    enter("load file://" + script);
    runtime.advance(100);
    EXPECT_TRUE(console().getHistory().ends_with("loaded.\n=> load " + script + "\r\n=> max\n"));
    EXPECT_TRUE(console().maximized());
}

using ClassicCommands = ConsoleFixture;

TEST_F(ClassicCommands, TheOlderConsoleHintsListsAndIsCaseSensitive) {
    debug::ClassicDebug logger;
    // Nothing said before init is kept: the output compared below begins with the state line.
    logger.out("unheard");
    logger.init(stage);
    debug::ClassicConsole& window = *logger.console();
    Calculator calculator;
    window.commands().addCommandsFromObject(calculator);
    // The classic console throws for a name already taken, where the newer one writes an error
    // line.
    EXPECT_THROW(window.commands().addCommand("twice", {}), ArgumentError);
    EXPECT_THROW(window.commands().addCommandFromObject(calculator, "thrice"), ArgumentError);

    logger.outEx("state", "a", 1);
    // The filter holds from here on: the state line stays in the output, the error that follows
    // does not appear.
    logger.addFilter("Anything");
    logger.error("filtered");
    press(Key::GRAVE);
    player.textInput("w");
    EXPECT_EQ(window.child<TextField>("hint_txt")->text(), "twice");
    press(Key::TAB);
    // The first entry is added to the completed name and makes "twice 4". HELP fails because case
    // counts here.
    for (const char* line : {" 4", "twice --help", "HELP", "help", "exit"})
        enter(line);

    EXPECT_TRUE(window.getOutput().starts_with(
        "STATE:\n\ta 1 \n=> twice 4 \n8 \n=> twice --help \ntwice ( Number ) - No description available \n"
        "=> HELP \n=> Invalid Command: HELP \n=> help \n[ clear ] [ copy  ] [ exit  ] [ help  ] [ twice ]  \nAdd a"))
        << window.getOutput();
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(stage.focus(), nullptr);
}

} // namespace ks::test
