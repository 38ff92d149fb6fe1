#pragma once

#include "utils/MessageTurns.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ks::test {

/// A board of the message turns that draws at once, takes down at once, and notes what it drew.
struct RecordingBoard : utils::MessageBoard {
    using Ticket = utils::MessageTicket;

    /// Whether it can show a message.
    bool room = true;
    std::vector<std::string> drawn;
    /// What it shows, by ticket.
    std::vector<Ticket> up;

    Ticket ask(const std::string& text, const Callback<>& onOk = {}) {
        return service<utils::MessageTurns>().ask(*this, {.text = text, .onOk = onOk});
    }
    /// Its OK.
    void answer() { service<utils::MessageTurns>().answer(up.at(0)); }

    bool canShow() const override { return room; }
    void draw(Ticket ticket, const utils::Message& message) override {
        drawn.push_back(message.text);
        up.push_back(ticket);
    }
    bool isDrawn(Ticket ticket) const override { return std::ranges::find(up, ticket) != up.end(); }
    void takeDown(Ticket ticket) override { std::erase(up, ticket); }
};

} // namespace ks::test
