#pragma once

#include "platform/library/MovieClip.h"

#include <memory>
#include <string_view>

namespace ks::inline platform {
class BitmapData;
class Slider;
} // namespace ks::inline platform

namespace ks::classic::game2 {

class Editor;
class GameContext;

/// Asks for a castle's name, author, projectiles and throws for gold before it is shared. Its popup owns it.
class EditorSharePopup : public MovieClip {
public:
    EditorSharePopup(const GameContext& context, const std::shared_ptr<Editor>& editor);

    /// `onSubmit` runs once the answers are in the castle.
    void init(const std::shared_ptr<BitmapData>& thumbnail, const Callback<>& onSubmit);

private:
    void toggle(std::string_view projectile);
    void showCrosses();
    void showThrows();
    /// Empty if there is nothing to object to.
    std::string_view refusal() const;
    void submit();
    const std::string& typed(std::string_view field) const;

    const GameContext& context;
    std::weak_ptr<Editor> editor;
    std::shared_ptr<Slider> throwsSlider;
    Callback<> onSubmitted;
    bool asksForAuthor;
};

} // namespace ks::classic::game2
