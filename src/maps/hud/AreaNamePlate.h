#pragma once

#include "platform/display/Sprite.h"

namespace ks::inline platform {
class Label;
}
namespace ks::ui {
class DialogBack;
}

namespace ks::maps {

/// The name of the area, at the top of the map. The HUD owns it.
class AreaNamePlate : public Sprite {
public:
    /// Opens the plate anew, and fades the name in.
    void present(std::string_view name);
    void setText(std::string_view name);
    void layOut();

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::DialogBack> _mapNameBase;
    std::shared_ptr<Label> _mapName;
};

} // namespace ks::maps
