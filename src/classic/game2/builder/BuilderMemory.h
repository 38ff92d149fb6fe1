#pragma once

#include "classic/game2/enums/PieceCodes.h"

#include <string>

namespace ks::classic::game2 {

enum class PanelKind { Dizero, Terrain, Environment };

/// The choices that outlive a builder screen. The root keeps them for the run; they are never saved.
struct BuilderMemory {
    PanelKind curEditorIndex = PanelKind::Dizero;
    /// The code of the palette's chosen entry.
    std::string blockMaterial{pieces::BLOCK_WOOD_GRASSLAND};
    double paletteScrollPosition = 1;
    double foundationScrollPosition = 1;
    /// Half the brush's width, in world units.
    double toolSize = 150;
};

} // namespace ks::classic::game2
