#pragma once

#include "maps/display/NodeRenderer.h"

namespace ks::maps {

class LevelNode;

/// Shows how far the player has got with a castle, by the frame of its clip and by the clip's child "marker_mc", which
/// rests on its first frame, is animated from its second and stops on its last. The clip is named
/// after the level.
class LevelNodeRenderer : public NodeRenderer {
public:
    enum Look { WON = 1, ALL_MEDALS, STANDING, DEMOLISHED, DEMOLISHED_ALL_MEDALS };

    using NodeRenderer::NodeRenderer;

    void activate() override;
    void deactivate() override;

protected:
    void updateGraphics() override;

private:
    void showState(const LevelNode& node, MovieClip& clip) const;

    Look lookWhenWon = WON;
};

} // namespace ks::maps
