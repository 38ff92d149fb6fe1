/*
 * Checks how log messages are built, filtered and handed to their sinks, for the current Debug and
 * the older ClassicDebug. The fixture listens through the output callback, while single tests look
 * at the console's history or at a page console of their own. Mason supplies a caller with a known
 * class, method and line, which the location and filter tests rely on.
 */
#include "ConsoleFixture.h"
#include "debug/PageConsole.h"
#include "debug/classic/ClassicDebug.h"
#include "platform/core/Error.h"

namespace ks::test {
using debug::Debug;

namespace {

class Logger : public ConsoleFixture {
protected:
    Logger() {
        // Each message ends in a bar, so an empty one still shows up, as "||". The callback holds
        // a bare pointer to the fixture and must not run after it is gone.
        Debug::setOutputCallback(unowned([this](const std::string& message) { heard += message + "|"; }));
    }

    // Empties the record as well, so each check sees only what came since the last one.
    std::string take() { return std::exchange(heard, {}); }

    std::string heard;
};

struct Mason {
    static unsigned build(const std::vector<int>&) {
        // The call sits in a lambda to show that the location still names build. The return must
        // stay on the next line, because it counts back by one.
        [] { Debug::warn("cracked"); }();
        return __LINE__ - 1;
    }
};

} // namespace

TEST_F(Logger, JoinsValuesOfAnyKindBehindTheLevelsPrefix) {
    // Each value is followed by a space, unless it ends in a line break: "line\\n" and a pointer
    // to 2 give "line\\n2 ". Empty optionals and null pointers read "null", and 1.0 loses its
    // fraction.
    Debug::out("a", 1.0, 0.1, true, nullptr, std::optional<int>(), Value(7), Error("bad"));
    Debug::warn("line\n", std::make_shared<int>(2));
    Debug::out();
    Debug::beginTest();
    runtime.advance(12);
    Debug::endTest("Show slot");
    EXPECT_EQ(take(), "a 1 0.1 true null null 7 bad |WARNING: line\n2 ||SHOW SLOT: 12ms |");
}

TEST_F(Logger, LevelsAndFiltersDropMessagesButErrorsAreStillKept) {
    Debug::setOutputLevel(Debug::LEVEL_FATAL);
    // Below the set level, so the callback never hears it, but it is still kept among the logged
    // errors.
    Debug::error("lost", 1);
    Debug::fatal("gone");
    EXPECT_EQ(take(), "FATAL ERROR:\n\tgone |");
    EXPECT_EQ(Debug::loggedErrors().at(0), "ERROR:\n\tlost 1 ");

    // Also lifts the level set above, or the warnings below would be dropped for that reason and
    // prove nothing about filters.
    Debug::init(stage);
    Debug::addOmitFilter("warning");
    Mason::build({});
    // Spelled differently from the filter that was added: filters are matched without regard to
    // case.
    Debug::removeOmitFilter("Warning");
    Debug::addClassFilter("Mason");
    Debug::out("elsewhere");
    Mason::build({});
    // Class filters need the caller's location. With locations off the filter for Mason no longer
    // applies, so this caller gets through.
    Debug::settings().showsLocations = false;
    Debug::out("unfiltered");
    EXPECT_EQ(take(), "WARNING: cracked |unfiltered |");
}

TEST_F(Logger, TheConsoleGetsTheCallersLocation) {
    Debug::warn("before init");
    Debug::init(stage);
    // Initialising twice must not connect the console twice, or each line would appear double in
    // the history.
    Debug::init(stage, false);
    const unsigned line = Mason::build({});
    // The third flag governs the method's name, so "Mason/build" shortens to "Mason". With all
    // four off, only empty brackets remain.
    Debug::formatOutput(true, true, false, true);
    Mason::build({});
    Debug::formatOutput(false, false, false, false);
    Debug::out("bare");
    EXPECT_EQ(console().getHistory(),
              fmt::format("[test::Mason/build:{0}] WARNING: cracked \n[test::Mason:{0}] WARNING: cracked \n[] bare \n",
                          line));
}

TEST_F(Logger, APageThatRefusesIsNotAskedAgain) {
    struct RefusingPage : debug::PageConsole {
        int calls = 0;
        // Returns false each time, which Debug takes as a refusal. It then reports that once
        // through the callback and stops asking.
        bool log(std::string_view) override { return ++calls < 0; }
    };
    const auto page = std::make_shared<RefusingPage>();
    runtime.provide<debug::PageConsole>(page);
    Debug::init(stage);
    Debug::out("one");
    Debug::out("two");
    EXPECT_EQ(page->calls, 1);
    EXPECT_NE(take().find("script console is unavailable"), std::string::npos);
}

TEST_F(Logger, TheOlderEditionPutsEachLevelsNameOnALineOfItsOwn) {
    struct Page : debug::PageConsole {
        std::vector<std::string> lines;
        bool log(std::string_view line) override {
            lines.emplace_back(line);
            return true;
        }
    };
    const auto page = std::make_shared<Page>();
    runtime.provide<debug::PageConsole>(page);
    debug::ClassicDebug logger;
    // No sink is switched on yet, so this line is lost and not delivered later.
    logger.out("before any sink");
    logger.outputToJavacriptConsole();
    logger.out("a", 1);
    logger.debug("d");
    logger.info("i");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    // The first argument becomes the heading in capitals, the rest the message: "STATE:" and then
    // "s 2".
    logger.outEx("state", "s", 2);
    logger.turnOffAllOutput();
    logger.out("after");
    EXPECT_EQ(page->lines, (std::vector<std::string>{"[ Debug ] -> Output will now be shown here.", "a 1",
                                                     "DEBUG:\n\td", "INFO:\n\ti", "WARNING:\n\tw", "ERROR:\n\te",
                                                     "FATAL ERROR:\n\tf", "STATE:\n\ts 2"}));
}

} // namespace ks::test
