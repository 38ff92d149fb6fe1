#pragma once

#include "platform/widgets/Component.h"

#include <string_view>

namespace ks::inline platform {
class MovieClip;
}

namespace ks::engine {
class Bundle;
}

namespace ks::screens {

/// The button of one save slot, owned by its column. It sends `Event::SELECT` to be opened and `CLEAR` to be deleted.
class SaveSlot : public Component {
public:
    static constexpr EventType<Event> CLEAR{"clear"};

    using Component::Component;

    void showLoading();
    void showNewGame();
    /// The slot must be the one that `Global` read last.
    void showSave(std::string_view name, const engine::Bundle& container);

protected:
    void init() override;

private:
    MovieClip& showView(std::string_view symbol, bool usable);
    void sendOnClick(MovieClip& button, EventType<Event> notice);
};

} // namespace ks::screens
