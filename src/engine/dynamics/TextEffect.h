#pragma once

#include "engine/dynamics/Effect.h"

namespace ks::engine {

/// An effect that shows a line of text, such as the points won.
class TextEffect : public Effect {
public:
    static void defineClass();

    /// Read when the effect is added.
    std::string text = "Text Effect";

protected:
    void createRenderers() override;
};

} // namespace ks::engine
