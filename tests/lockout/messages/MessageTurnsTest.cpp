/*
 * Tests the queue that lets one message show at a time. Raiser objects ask for turns and note the
 * number of each message that begins, so the begun lists show the order. Tickets are then ended,
 * withdrawn or left behind by a destroyed owner.
 */
#include "utils/MessageTurns.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

using utils::MessageTurns;

/// Something that raises messages, and notes when each one's turn comes.
struct Raiser : Object {
    std::vector<int> begun;
    MessageTurns::Ticket ask(int message) {
        return service<MessageTurns>().request({this, [this, message] { begun.push_back(message); }});
    }
};

TEST(MessageTurns, OneIsUpAtATimeInTheOrderAskedAndAGoneOwnerKeepsNobodyWaiting) {
    Runtime runtime;
    MessageTurns& turns = service<MessageTurns>();
    const auto shell = make<Raiser>();
    auto game = make<Raiser>();

    const MessageTurns::Ticket first = shell->ask(1);
    const MessageTurns::Ticket second = game->ask(2);
    const MessageTurns::Ticket third = shell->ask(3);
    const MessageTurns::Ticket fourth = shell->ask(4);
    EXPECT_EQ(shell->begun, std::vector<int>{1});
    EXPECT_TRUE(game->begun.empty());

    // Messages 3 and 2 are withdrawn while 1 is up, so ending 1 goes straight to 4.
    turns.end(third);
    EXPECT_FALSE(turns.isPending(third)) << "withdrawn while it waits";
    turns.end(second);
    EXPECT_EQ(shell->begun, std::vector<int>{1}) << "only the turn that is up ends it";
    turns.end(first);
    EXPECT_EQ(shell->begun, (std::vector<int>{1, 4}));
    EXPECT_TRUE(turns.isUp(fourth));

    // A game that goes while its message is up, or waits, holds up nobody.
    game->ask(5);
    const MessageTurns::Ticket sixth = shell->ask(6);
    turns.end(fourth);
    EXPECT_EQ(game->begun, std::vector<int>{5});
    game->destroy();
    shell->ask(7);
    // Message 5 was up when its owner went, so 6 moves up and 7 waits behind it.
    EXPECT_EQ(shell->begun, (std::vector<int>{1, 4, 6}));
    game = make<Raiser>();
    game->ask(8);
    game->destroy();
    shell->ask(9);
    turns.end(sixth);
    // Ending 6 brings up 7, and 9 still waits for it.
    EXPECT_EQ(shell->begun, (std::vector<int>{1, 4, 6, 7}));
}

} // namespace
} // namespace ks::test
