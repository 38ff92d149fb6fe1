#pragma once

#include "engine/atlas/AtlasDescriptor.h"
#include "game/SpriteSheet.h"
#include "platform/core/Time.h"
#include "platform/display/BitmapData.h"

#include <vector>

namespace ks::engine {

/// Named frames of a sprite sheet, for drawing into bitmaps. It shows one frame or plays a named sequence of them.
class TextureAtlas {
public:
    TextureAtlas(game::SpriteSheet sheet, double fps) : fps(fps), _sheet(std::move(sheet)) {}

    // These add the frames of a descriptor in the `sprite` or the `SubTexture` format.
    void fromXML(pugi::xml_node descriptor);
    void fromSubTextureXML(pugi::xml_node descriptor);

    /// Ends the sequence. A label without a frame leaves the frame shown as it was.
    void setFrame(std::string_view label);
    /// Without `loop` the frame of the last label, if there is one yet, becomes one at which every sequence stops.
    /// A frame that a descriptor replaces later is an ordinary one again.
    void addAnimation(std::string_view name, std::vector<std::string> labels, bool loop = true);
    /// With `seekOnly`, a sequence that is playing already takes the index unchecked.
    void playAnimation(std::string_view name, int index = 0, bool seekOnly = false);
    void update(Millis dt);

    std::optional<std::string> curAnimation() const { return _sequence; }
    std::optional<std::string> currentFrame() const;
    std::optional<Rectangle> currentFrameRect() const;
    std::optional<Rectangle> getFrameRect(std::string_view label) const;

    void draw(BitmapData& target) const;
    void drawFrame(BitmapData& target, std::string_view label) const;

    void setTo(int newX, int newY);
    void setOffset(int newX, int newY);
    game::SpriteSheet& spriteSheet() { return _sheet; }

    int x = 0;
    int y = 0;
    int offsetX = 0;
    int offsetY = 0;
    double fps;
    double speed = 1;
    bool mergeAlpha = true;
    bool reversed = false;

private:
    struct Sequence {
        std::vector<std::string> labels;
        int frameIndex = 0;
    };

    void stepSequence();

    game::SpriteSheet _sheet;
    AtlasFrames _frames;
    std::map<std::string, Sequence, std::less<>> _sequences;
    // At most one of these two is set.
    std::optional<std::string> _sequence;
    std::optional<std::string> _frame;
    Millis _elapsed = 0;
    bool _stopped = false;
};

} // namespace ks::engine
