/*
 * Makes a piece's picture and lays overlays on it pixel by pixel. A block's texture is first tiled
 * into a bitmap of the block's size. The clean bitmap is left untouched, and marks go onto a copy,
 * which removeOverlay restores from it.
 */
#include "classic/game2/core/bodies/PiecePicture.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/enums/BlockMaterial.h"
#include "classic/game2/enums/CastleEntry.h"
#include "classic/game2/utils/TextureRect.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <utility>

namespace ks::classic::game2 {
namespace {

// A size of 100.4 by 20 becomes 100 by 20. At least one unit is kept each way, so a tiny scale
// still gives a bitmap.
std::shared_ptr<BitmapData> tiled(const std::shared_ptr<BitmapData>& texture, Point size, double inset) {
    // Whole units, so that the ink line runs all the way round.
    const int width = std::max(toInt32(roundHalfUp(size.x)), 1), height = std::max(toInt32(roundHalfUp(size.y)), 1);
    const Tiling tiling{.scaleX = 1.0 * width / texture->width(),
                        .scaleY = 1.0 * height / texture->height(),
                        .inset = inset,
                        .edged = true};
    auto picture = std::make_shared<BitmapData>(width, height, true, 0);
    // The shape is drawn around its own centre, so it is moved by half the size to fill the
    // bitmap.
    picture->draw(*TextureRect::getAsShape(texture, tiling),
                  {.matrix = Matrix::translation(width / 2.0, height / 2.0)});
    return picture;
}

} // namespace

std::shared_ptr<PiecePicture> PiecePicture::of(const GameContext& context, const CastleEntry& entry,
                                               std::string_view person) {
    const BlockMaterial& table = context.rules.blockMaterial();
    auto texture = table.getTexture(context.library(), entry.code);
    if (!texture)
        texture = table.getCharacterPartTexture(context.library(), entry.code, person);
    if (!texture)
        return nullptr;
    if (table.isBlockMaterial(entry.code)) {
        const Point size{texture->width() * entry.scaleX, texture->height() * entry.scaleY};
        texture = tiled(texture, size, context.rules.look.paintedTextureInset);
    }
    // The corner is minus the centre: a picture of 40 by 20 sits at (-20, -10), which puts its
    // middle on the body's position.
    return make<PiecePicture>(texture, -texture->rect().centre());
}

void PiecePicture::setUp() {
    Sprite::setUp();
    shown = clean->clone();
    addChild(make<Bitmap>(shown))->setPosition(corner);
}

void PiecePicture::applyOverlay(const Texture& overlay) {
    const auto source = overlay.bitmap->pixels();
    const PixelBox tile = overlay.bitmap->pixelBox(overlay.region);
    // The mark is faded by the pixel's own alpha, so clear pixels around the piece stay clear.
    const auto marked = [](std::uint32_t pixel, std::uint32_t mark) { return over(faded(mark, pixel >> 24), pixel); };
    Pixels& target = shown->editPixels();
    for (int y = 0; y < target.height; ++y) {
        // Rows wrap round: with a tile 32 high, row 40 reads tile row 8. Across, a width of 100
        // takes 64 pixels of a 64-wide tile, then 36.
        const std::uint32_t* marks = source->row(tile.top + y % tile.height()) + tile.left;
        // Tile by tile, which the compiler can vectorise: electricity redraws its pieces every other frame.
        for (int left = 0; left < target.width; left += tile.width()) {
            std::uint32_t* run = target.row(y) + left;
            std::transform(run, run + std::min(tile.width(), target.width - left), marks, run, marked);
        }
    }
    overlaid = true;
}

// Copies only if something was overlaid, so repeated calls cost nothing.
void PiecePicture::removeOverlay() {
    if (std::exchange(overlaid, false))
        shown->copyPixels(*clean, clean->rect(), {});
}

} // namespace ks::classic::game2
