#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <string_view>

namespace ks::inline platform {
class BitmapData;
struct Texture;
} // namespace ks::inline platform

namespace ks::classic::game2 {

class GameContext;
struct CastleEntry;

/// The picture of a piece around its centre, over which cracks and the elements are laid. The piece owns it.
class PiecePicture : public Sprite {
public:
    /// A block's texture is tiled to its size; any other piece shows its picture as it is. `person` is whose body
    /// part it is, if it is one. None when the library has no picture.
    static std::shared_ptr<PiecePicture> of(const GameContext& context, const CastleEntry& entry,
                                            std::string_view person);

    PiecePicture(std::shared_ptr<BitmapData> clean, Point corner) : clean(std::move(clean)), corner(corner) {}

    /// Tiles the overlay over the piece's shape. Overlays pile up until they are removed.
    void applyOverlay(const Texture& overlay);
    void removeOverlay();

protected:
    void setUp() override;

private:
    std::shared_ptr<BitmapData> clean;
    std::shared_ptr<BitmapData> shown;
    Point corner;
    bool overlaid = false;
};

} // namespace ks::classic::game2
