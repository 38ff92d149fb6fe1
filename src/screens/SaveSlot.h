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
    /// A slot whose save cannot be read opens nothing; it can only be deleted.
    void showDamaged(std::string_view name);
    /// Whether it shows a save that cannot be read.
    bool showsDamaged() const { return damaged; }

protected:
    void init() override;

private:
    /// A view that `opens` sends `Event::SELECT` when its button is clicked.
    MovieClip& showView(std::string_view symbol, bool usable, bool opens = true);
    void sendOnClick(MovieClip& button, EventType<Event> notice);

    bool damaged = false;
};

} // namespace ks::screens
