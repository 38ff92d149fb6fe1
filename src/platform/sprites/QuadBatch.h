#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <string_view>
#include <vector>

namespace ks::inline platform {

/// Many copies of one texture in one object, for particles. The owner rewrites `quads` as it likes.
class QuadBatch : public DisplayObject {
public:
    /// Placed, turned and scaled about the middle of the texture.
    struct Quad {
        Point position;
        double scale = 1;
        double radians = 0;
        Rgb color = 0xFFFFFF;
        double alpha = 1;
    };

    explicit QuadBatch(Texture texture = {}) : texture(std::move(texture)) {}

    /// Sets the blend mode that comes nearest to a pair of blend factors: "one", "zero", "sourceAlpha",
    /// "oneMinusSourceAlpha", "sourceColor", "oneMinusSourceColor", "destinationColor". Other pairs give Normal.
    void setBlendFactors(std::string_view source, std::string_view destination);

    void paint(Painter& painter) const override;
    std::optional<Rectangle> contentBounds() const override;

    Texture texture;
    std::vector<Quad> quads;

private:
    Matrix placementOf(const Quad& quad) const;
};

} // namespace ks::inline platform
