#pragma once

#include "platform/widgets/Component.h"

namespace ks::inline platform {
class MovieClip;
}

namespace ks::ui {

class SlicedClip;

/// The base of the dialogs that are a back with a row of buttons beneath it. None opens or closes itself: `Global`
/// makes it, shows it and takes it away.
class ButtonDialog : public Component {
public:
    using Component::Component;

    /// Plays the opening.
    virtual void show();
    virtual void showButtons();

protected:
    static constexpr double BACK_WIDTH = 300;

    void init() override;
    void tearDown() override;

    /// A click plays the closing sound and then calls `onClick`.
    void addButton(std::string_view symbol, const Callback<MouseEvent&>& onClick);
    /// Stretches the back, and spreads the buttons evenly beneath it. Returns the height of the two together.
    double arrange(double backHeight);
    /// Where the dialog's content goes.
    MovieClip& holder() const;

private:
    std::shared_ptr<SlicedClip> _back;
    std::vector<std::shared_ptr<MovieClip>> _buttons;
};

} // namespace ks::ui
