#pragma once

#include "platform/library/MovieClip.h"

#include <any>
#include <memory>
#include <string_view>
#include <vector>

namespace ks::inline platform {
class Tweener;
}

namespace ks::classic::game2 {

/// A clip with operations of its own, which the holder of its popup calls by name.
class PopUpFunctions {
public:
    virtual ~PopUpFunctions() = default;

    /// A name that the clip does not have is passed over.
    virtual void callFunction(std::string_view name, const std::vector<std::any>& arguments) = 0;
};

/// Shows a clip in the middle of the screen, fades it in and out, and closes it by its own buttons. It serves one
/// showing; its container owns it meanwhile. Names that the clip lacks are ignored.
class PopUp : public Sprite {
public:
    PopUp(std::shared_ptr<MovieClip> clip, const std::shared_ptr<DisplayObjectContainer>& container);

    const std::shared_ptr<MovieClip> graphic;

    /// Dims the whole screen, and shields what lies beneath from the mouse.
    void setBackgroundFillColor(Rgb colour, double alpha = 1);
    void callFunction(std::string_view name, const std::vector<std::any>& arguments = {});
    void setTextField(std::string_view name, std::string_view text);
    /// The callback runs before the popup starts to close. The first wiring of a button holds.
    void setButtonCallback(std::string_view name, const Callback<>& callback = {}, bool autoClose = true);

    void show();
    void unshow();

protected:
    void setUp() override;

private:
    void remove();
    void setTakesMouse(bool takes);

    std::weak_ptr<DisplayObjectContainer> holder;
    /// Its own, because a level that ends stops the edition's tweens, which would leave the popup half faded.
    std::shared_ptr<Tweener> fader;
    std::vector<std::shared_ptr<DisplayObject>> wiredButtons;
};

} // namespace ks::classic::game2
