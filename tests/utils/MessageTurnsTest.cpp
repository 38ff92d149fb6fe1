/*
 * Checks how messages from several boards take turns: one is up at a time, and its answer or the
 * loss of its board brings the next. The boards record each message they draw, and the tests
 * compare those records with what the shared service says about the tickets.
 */
#include "platform/core/Runtime.h"
#include "support/RecordingBoard.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

using utils::MessageTurns;
using Ticket = MessageTurns::Ticket;
using Texts = std::vector<std::string>;

TEST(MessageTurns, OneIsUpAtATimeInTheOrderAskedAndOnlyTheOneThatIsUpIsAnswered) {
    Runtime runtime;
    MessageTurns& turns = service<MessageTurns>();
    const auto shell = make<RecordingBoard>();
    const auto game = make<RecordingBoard>();

    const Ticket first = shell->ask("1");
    const Ticket second = game->ask("2");
    const Ticket third = shell->ask("3");
    shell->ask("4");
    EXPECT_EQ(shell->drawn, Texts{"1"});
    EXPECT_TRUE(game->drawn.empty());

    // The third leaves the queue before its turn, which is why the shell goes from 1 to 4.
    turns.withdraw(third);
    EXPECT_FALSE(turns.isPending(third)) << "withdrawn while it waits";
    turns.answer(second);
    EXPECT_TRUE(turns.isPending(second)) << "only the message that is up is answered";
    EXPECT_TRUE(turns.isShowing(first));
    EXPECT_TRUE(game->drawn.empty());
    shell->answer();
    EXPECT_FALSE(turns.isPending(first));
    EXPECT_EQ(game->drawn, Texts{"2"});
    game->answer();
    EXPECT_EQ(shell->drawn, (Texts{"1", "4"}));
}

TEST(MessageTurns, EachThatAsksHoldsTheSameMessageOnItsOwnAndItsAnswerIsCalledOnce) {
    Runtime runtime;
    MessageTurns& turns = service<MessageTurns>();
    const auto shell = make<RecordingBoard>();
    const auto game = make<RecordingBoard>();
    int answers = 0;
    const Callback<> onOk = unowned([&answers] { ++answers; });

    const Ticket first = shell->ask("Full.", onOk);
    // Same board, words and answer, so this joins the message already up, under a ticket of its
    // own. The next two differ in answer or in board and become messages of their own.
    const Ticket second = shell->ask("Full.", onOk);
    shell->ask("Full.");
    game->ask("Full.", onOk);
    EXPECT_NE(first, second);
    turns.withdraw(first);
    EXPECT_FALSE(turns.isPending(first));
    EXPECT_TRUE(turns.isShowing(second)) << "held by the other";
    shell->answer();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(turns.isPending(second));
    EXPECT_EQ(shell->drawn, (Texts{"Full.", "Full."})) << "another answer is another message";
    shell->answer();
    EXPECT_EQ(game->drawn, Texts{"Full."}) << "another board's is its own";
    game->answer();
    // One call for the shared message and one for the game's; the shell's second message had no
    // answer to call.
    EXPECT_EQ(answers, 2);

    // Once answered, the same words are told anew.
    shell->ask("Full.", onOk);
    EXPECT_EQ(shell->drawn.size(), 3u);
}

TEST(MessageTurns, ABoardThatGoesOrCannotShowHoldsUpNobody) {
    const struct {
        const char* how;
        // Takes the pointer by reference, so that a case can let go of the test's own hold on the
        // board.
        void (*leave)(std::shared_ptr<RecordingBoard>&);
    } cases[] = {
        {"destroyed", [](std::shared_ptr<RecordingBoard>& board) { board->destroy(); }},
        {"let go", [](std::shared_ptr<RecordingBoard>& board) { board.reset(); }},
    };
    for (const auto& [how, leave] : cases) {
        Runtime runtime;
        MessageTurns& turns = service<MessageTurns>();
        const auto shell = make<RecordingBoard>();
        auto game = make<RecordingBoard>();

        // One that cannot show waits, in its place, while those behind it are told.
        game->room = false;
        game->ask("game's");
        shell->ask("first");
        EXPECT_EQ(shell->drawn, Texts{"first"}) << how;
        shell->ask("second");
        game->room = true;
        // The game's message kept its place ahead of "second", so it comes up first now that there
        // is room.
        shell->answer();
        EXPECT_EQ(game->drawn, Texts{"game's"}) << how;

        // Put off while it was up, it waits for its board again, and the next is told at once.
        game->room = false;
        game->up.clear();
        // At this update the service finds that the message is no longer up, and moves on to the
        // next.
        turns.update();
        EXPECT_EQ(shell->drawn, (Texts{"first", "second"})) << how;
        game->room = true;
        shell->answer();
        EXPECT_EQ(game->drawn, (Texts{"game's", "game's"})) << how;

        // Gone while its message is up, or waits: the next is told at once.
        const Ticket waits = game->ask("waits");
        const Ticket last = shell->ask("last");
        // The board has one message up and one waiting here, and both must go for "last" to show.
        leave(game);
        EXPECT_FALSE(turns.isPending(waits)) << how;
        EXPECT_TRUE(turns.isShowing(last)) << how;
        EXPECT_EQ(shell->drawn.back(), "last") << how;
    }
}

} // namespace
} // namespace ks::test
