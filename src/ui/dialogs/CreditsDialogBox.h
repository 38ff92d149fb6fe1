#pragma once

#include "platform/widgets/Component.h"

#include <memory>

namespace ks::inline platform {
class MovieClip;
}

namespace ks::ui {

class DialogBack;

/// The credits, which the title menu and the world map both open. It sends `GameEvent::EXIT` to be taken away.
class CreditsDialogBox : public Component {
public:
    using Component::Component;

    /// Nothing is visible before this.
    void show();
    void unshow(const Callback<>& onDone = {});
    /// Page 1 is Keepsmash Wandrel's, page 2 the collection's.
    void setFrame(int page = 1);

    void draw() override;

protected:
    void addChildren() override;

private:
    std::shared_ptr<DialogBack> back;
    std::shared_ptr<MovieClip> closeButton;
    std::shared_ptr<MovieClip> graphic;
};

} // namespace ks::ui
