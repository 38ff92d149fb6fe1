#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ks::screens {

class MenuHost;

/// A landscape whose layers scroll sideways without end, the nearer the faster. The title menu owns it.
class PanoramicBackground : public Sprite {
public:
    struct Layer {
        std::string_view texture;
        /// From the layer's top edge to the bottom of the stage.
        double height;
    };

    /// Front first.
    PanoramicBackground(std::vector<Layer> layers, const MenuHost& host) : layers(std::move(layers)), host(host) {}

    static std::vector<Layer> randomLandscape();

protected:
    void setUp() override;

private:
    void pan();

    std::vector<Layer> layers;
    const MenuHost& host;
    /// One for each layer, holding its texture twice, side by side.
    std::vector<std::shared_ptr<Sprite>> strips;
};

} // namespace ks::screens
