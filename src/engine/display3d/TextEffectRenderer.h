#pragma once

#include "engine/display3d/EffectRenderer.h"

namespace ks::inline platform {
class TextField;
}

namespace ks::engine {

/// Shows a `TextEffect`'s text, centred on the effect and at one size on screen whatever the zoom. It may fade, but is
/// never scaled over its life.
class TextEffectRenderer : public EffectRenderer {
public:
    TextEffectRenderer();

    void activate() override;
    void enterView(View& view) override;
    /// Also reads "width", "height", "fontName", "fontSize", "color", "bold", "italic", "underline" and "glowFilter".
    void deserialize(const Bundle& bundle) override;
    /// Lays `text` out as the effect shows its own, which it does when activated.
    void show(std::string_view text);

    /// The one child of the first display object. Its font shrinks to fit its box.
    const std::shared_ptr<TextField> textField;
};

} // namespace ks::engine
