#pragma once

#include "platform/core/Callback.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace ks::utils {

/// The turns of the messages that the player answers, whoever raises them: the shell's and each classic game's own.
/// One message is up at a time, and the others wait in the order in which they were asked for. Each that asks keeps
/// its turn until it ends it, once its message has been answered and has gone. A service of the runtime.
class MessageTurns : public Object {
public:
    using Ticket = std::uint64_t;

    /// `begin` is called when the turn comes, before this returns when nothing is up. A turn whose `begin` has lost
    /// its owner is passed by, and so is the turn that is up once its owner has gone.
    Ticket request(const Callback<>& begin);
    /// Ends the turn that is up and begins the next, or withdraws one that waits. Any other ticket does nothing.
    void end(Ticket ticket);

    /// The same with the current runtime's turns, where there are any: also while the runtime ends.
    static void release(Ticket ticket);

    bool isUp(Ticket ticket) const { return up && up->ticket == ticket; }
    bool isPending(Ticket ticket) const;

private:
    struct Turn {
        Ticket ticket;
        Callback<> begin;
    };

    void beginNext();

    std::optional<Turn> up;
    std::deque<Turn> waiting;
    Ticket lastTicket = 0;
};

} // namespace ks::utils
