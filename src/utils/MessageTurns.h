#pragma once

#include "platform/core/Callback.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ks::utils {

/// A message that the player answers with its OK.
struct Message {
    /// For a popup that has a title.
    std::string title;
    std::string text;
    /// Called once, when the player answers it.
    Callback<> onOk;

    /// The same words with the same answer are the same message.
    bool operator==(const Message&) const = default;
};

using MessageTicket = std::uint64_t;

/// What puts the messages of one raiser on the stage: the shell's overlays, or a classic game. It says when it can
/// show one, draws it and takes it down, and calls `MessageTurns::update` whenever what it shows or can show changes;
/// `MessageTurns` decides which is up. When it is destroyed or freed, its messages go with it, and the next one is up
/// at once.
class MessageBoard : public Object {
public:
    ~MessageBoard() override;

    /// Whether it could put a message up now.
    virtual bool canShow() const = 0;
    /// Puts it up. Its OK calls `MessageTurns::answer(ticket)`.
    virtual void draw(MessageTicket ticket, const Message& message) = 0;
    /// Whether it is still to be seen, fading included. One that went without an answer waits again in its place.
    virtual bool isDrawn(MessageTicket ticket) const = 0;
    /// Takes it away unanswered, at once or by a fade.
    virtual void takeDown(MessageTicket ticket) = 0;

    /// Withdraws every message of the board. Its `tearDown` does, and so must a subclass's.
    void withdrawMessages();

protected:
    void tearDown() override;
};

/// The one queue of the shell's messages and of the classic games' notices about their saves; the games' other popups
/// are not in it. One message is up at a time, until it has faded, and the others wait in the order in which they
/// were asked for: the first whose board can show it is up next. A service of the runtime.
class MessageTurns : public Object {
public:
    using Ticket = MessageTicket;

    /// The runtime's, or none once it has gone or while it ends.
    static MessageTurns* current();

    /// The same message of the same board, while it is up or waits, is told once; each that asks holds it by a ticket
    /// of its own, and it stays until it is answered or the last of them withdraws. Before this returns, it is drawn
    /// when nothing else is up and its board can show it.
    Ticket ask(MessageBoard& board, Message message);
    /// The OK of the message that is up, by the ticket that its board was given: it is taken down, and then its answer
    /// is called. Any other ticket does nothing.
    void answer(Ticket ticket);
    /// Lets go of one hold on a message, which is taken down once nobody holds it; its answer is not called.
    void withdraw(Ticket ticket);
    /// Whether the message held by the ticket is up or waits, unanswered.
    bool isPending(Ticket ticket) const;
    /// Whether the message held by the ticket is the one on the stage, unanswered and not leaving.
    bool isShowing(Ticket ticket) const;
    /// Whether any message of the board waits, is up or is leaving.
    bool holdsAny(const MessageBoard& board) const;

    /// Looks again at what the boards show and can show. A board calls it whenever that changes: a message that has
    /// faded or was taken off, room made for one.
    void update();
    void withdrawAll(const MessageBoard& board);

protected:
    void tearDown() override;

private:
    /// Where a message is in its turn: waiting for it, drawn by its board, or taken down and still fading.
    enum class Phase { WAITING, SHOWING, LEAVING };
    struct Entry {
        /// The first ticket, which its board is given.
        Ticket key;
        /// Of those that hold it.
        std::vector<Ticket> holders;
        Message message;
        /// Its board's address, which still tells its messages while the board is destroyed and `board` is empty.
        const MessageBoard* boardAddress;
        std::weak_ptr<MessageBoard> board;
        Phase phase = Phase::WAITING;
    };

    Entry* find(Ticket ticket);
    const Entry* find(Ticket ticket) const;
    /// Takes an entry away from the stage, or out of the queue if it only waits.
    void takeAway(Ticket key);
    void step();

    /// In the order asked for; at most one is showing or leaving.
    std::deque<Entry> entries;
    Ticket lastTicket = 0;
    bool updating = false;
    bool again = false;
};

} // namespace ks::utils
