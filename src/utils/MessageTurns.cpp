/*
 * Keeps one queue of messages for several boards and lets one message at a time onto the stage.
 * Entries go from waiting to showing to leaving as they are drawn, answered or withdrawn, and
 * `update` then runs `step` until nobody asks for another look. `step` drops entries whose board
 * is gone, checks the one on the stage, and once the stage is free draws the first that can be
 * shown. Boards may call back from within these calls, so the phase is set before a board is told.
 */
#include "utils/MessageTurns.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace ks::utils {

MessageBoard::~MessageBoard() {
    withdrawMessages();
}

void MessageBoard::tearDown() {
    withdrawMessages();
    Object::tearDown();
}

void MessageBoard::withdrawMessages() {
    // Works from the destructor too, where weak pointers to this board have already expired,
    // because `withdrawAll` compares addresses.
    if (MessageTurns* turns = MessageTurns::current())
        turns->withdrawAll(*this);
}

MessageTurns* MessageTurns::current() {
    // A board may be freed after the runtime that it served.
    if (!Runtime::exists())
        return nullptr;
    MessageTurns* turns = Runtime::current().findService<MessageTurns>();
    return turns && !turns->isDestroyed() ? turns : nullptr;
}

MessageTurns::Ticket MessageTurns::ask(MessageBoard& board, Message message) {
    const Ticket ticket = ++lastTicket;
    // A leaving entry does not match, so asking again while the old message fades queues a new
    // one.
    const auto same = [&](const Entry& entry) {
        return entry.boardAddress == &board && entry.phase != Phase::LEAVING && entry.message == message;
    };
    if (const auto told = std::ranges::find_if(entries, same); told != entries.end()) {
        // If tickets 1 and 2 ask for the same message, one entry has key 1 and holders 1 and 2,
        // and its board knows it as 1.
        told->holders.push_back(ticket);
        return ticket;
    }
    entries.push_back({.key = ticket,
                       .holders = {ticket},
                       .message = std::move(message),
                       .boardAddress = &board,
                       .board = std::static_pointer_cast<MessageBoard>(board.shared_from_this())});
    update();
    return ticket;
}

MessageTurns::Entry* MessageTurns::find(Ticket ticket) {
    // The key is matched besides the holders, because the first asker may have withdrawn while
    // others still hold the message, and a leaving entry has no holders left.
    const auto held = std::ranges::find_if(entries, [ticket](const Entry& entry) {
        return entry.key == ticket || std::ranges::find(entry.holders, ticket) != entry.holders.end();
    });
    return held == entries.end() ? nullptr : &*held;
}

const MessageTurns::Entry* MessageTurns::find(Ticket ticket) const {
    return const_cast<MessageTurns*>(this)->find(ticket);
}

void MessageTurns::answer(Ticket ticket) {
    Entry* entry = find(ticket);
    if (!entry || entry->key != ticket || entry->phase != Phase::SHOWING)
        return;
    // Copied first, since `takeDown` may lead back to `update`, which can erase the entry.
    const Callback<> onOk = entry->message.onOk;
    takeAway(ticket);
    onOk();
    update();
}

void MessageTurns::withdraw(Ticket ticket) {
    Entry* entry = find(ticket);
    if (!entry)
        return;
    std::erase(entry->holders, ticket);
    if (entry->holders.empty())
        takeAway(entry->key);
    update();
}

void MessageTurns::takeAway(Ticket key) {
    Entry* entry = find(key);
    if (!entry || entry->phase == Phase::LEAVING)
        return;
    entry->holders.clear();
    if (entry->phase == Phase::WAITING) {
        std::erase_if(entries, [key](const Entry& waiting) { return waiting.key == key; });
        return;
    }
    entry->phase = Phase::LEAVING;
    // The board may take it down at once, and call back.
    if (const auto board = entry->board.lock())
        board->takeDown(key);
}

bool MessageTurns::isPending(Ticket ticket) const {
    const Entry* entry = find(ticket);
    // The holders are searched again because `find` also accepts the key, whose own hold may have
    // been withdrawn.
    return entry && entry->phase != Phase::LEAVING && std::ranges::find(entry->holders, ticket) != entry->holders.end();
}

bool MessageTurns::isShowing(Ticket ticket) const {
    const Entry* entry = find(ticket);
    return entry && entry->phase == Phase::SHOWING && isPending(ticket);
}

bool MessageTurns::holdsAny(const MessageBoard& board) const {
    return std::ranges::any_of(entries, [&board](const Entry& entry) { return entry.boardAddress == &board; });
}

void MessageTurns::withdrawAll(const MessageBoard& board) {
    // Whatever it has drawn goes with it.
    std::erase_if(entries, [&board](const Entry& entry) { return entry.boardAddress == &board; });
    update();
}

void MessageTurns::update() {
    // A board that is drawn or answered here may look again itself; that look is taken once this one is done.
    if (updating) {
        again = true;
        return;
    }
    updating = true;
    do {
        // Reset before the step, so that a look asked for during it is not lost.
        again = false;
        step();
    } while (again);
    updating = false;
}

void MessageTurns::step() {
    // A message whose board has gone cannot be answered, and keeps nobody waiting.
    std::erase_if(entries, [](const Entry& entry) {
        const auto board = entry.board.lock();
        return !board || board->isDestroyed();
    });
    const auto shown = std::ranges::find_if(entries, [](const Entry& entry) { return entry.phase != Phase::WAITING; });
    if (shown != entries.end()) {
        // The lock yields a board here, as entries without a living one were erased just above.
        if (shown->board.lock()->isDrawn(shown->key))
            return;
        // Gone from the stage: answered or taken away, or put off by its board, and then it waits in its place.
        if (shown->phase == Phase::LEAVING)
            entries.erase(shown);
        else
            shown->phase = Phase::WAITING;
    }
    // The search starts at the front, so a message just put off is tried again before later ones,
    // but does not hold them up if its board cannot show it.
    for (Entry& entry : entries) {
        const auto board = entry.board.lock();
        if (!board->canShow())
            continue;
        entry.phase = Phase::SHOWING;
        // Copies are handed over, because `draw` may change the queue and with it the entry
        // referred to.
        const Ticket key = entry.key;
        const Message message = entry.message;
        board->draw(key, message);
        return;
    }
}

void MessageTurns::tearDown() {
    entries.clear();
    Object::tearDown();
}

} // namespace ks::utils
