#include "utils/MessageTurns.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace ks::utils {

MessageTurns::Ticket MessageTurns::request(const Callback<>& begin) {
    const Ticket ticket = ++lastTicket;
    waiting.push_back({ticket, begin});
    // A message whose owner has gone cannot be answered.
    if (up && !up->begin.isLive())
        up.reset();
    beginNext();
    return ticket;
}

void MessageTurns::end(Ticket ticket) {
    if (isUp(ticket)) {
        up.reset();
        beginNext();
    } else {
        std::erase_if(waiting, [ticket](const Turn& turn) { return turn.ticket == ticket; });
    }
}

void MessageTurns::release(Ticket ticket) {
    if (MessageTurns* turns = Runtime::current().findService<MessageTurns>())
        turns->end(ticket);
}

bool MessageTurns::isPending(Ticket ticket) const {
    return isUp(ticket) || std::ranges::any_of(waiting, [ticket](const Turn& turn) { return turn.ticket == ticket; });
}

void MessageTurns::beginNext() {
    // A beginning may end its own turn at once, or ask for another.
    while (!up && !waiting.empty()) {
        Turn next = std::move(waiting.front());
        waiting.pop_front();
        if (!next.begin.isLive())
            continue;
        up = next;
        next.begin();
    }
}

} // namespace ks::utils
