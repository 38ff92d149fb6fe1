/*
 * Turns a castle entry into a picture and back again. Its geometry is worked out in a box centred
 * on the piece's own origin, then carried into the world by the display matrix, so corners, edges
 * and hit tests follow movement and rotation. `entry` reads the live state, so later edits reach
 * the exported code.
 */
#include "classic/game2/builder/model/EditorBlock.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/enums/BlockMaterial.h"
#include "classic/game2/enums/CharacterMaterial.h"

namespace ks::classic::game2 {
namespace {

constexpr double GHOST_ALPHA = 0.3;

} // namespace

EditorBlock::EditorBlock(const GameContext& context, const CastleEntry& entry)
    : isStatic(entry.fixed), context(context) {
    // The factors must be set before `setMaterial`, which reads them to decide on repeating and
    // then renders.
    tiling = {.scaleX = entry.scaleX, .scaleY = entry.scaleY};
    setMaterial(entry.code);
    setPosition(entry.x, entry.y);
    setRotation(entry.rotation);
}

void EditorBlock::setMaterial(std::string_view newCode) {
    if (newCode == code)
        return;
    code = newCode;
    bitmapFill = CharacterMaterial::isCharacterMaterial(code)
                     ? CharacterMaterial::getTexture(context.library(), context.rules, code)
                     : context.rules.blockMaterial().getTexture(context.library(), code);
    tiling.edged = isBlock();
    // A repeating picture would show a trace of its foot along its top.
    tiling.repeat = isBlock() || tiling.scaleX > 1 || tiling.scaleY > 1;
    tiling.inset = isBlock() ? context.rules.look.textureInset : 0;
    render();
}

bool EditorBlock::isBlock() const {
    return context.rules.blockMaterial().isBlockMaterial(code);
}

Rectangle EditorBlock::box() const {
    // A scaled size of 80 by 40 gives a box from (-40, -20) to (40, 20).
    const Point reach{textureWidthScaled() / 2, textureHeightScaled() / 2};
    return Rectangle::between(-reach, reach);
}

std::array<Point, 4> EditorBlock::corners() const {
    // In a centred box the bottom right corner holds the half sizes, so changing signs gives the
    // other corners.
    const auto [x, y] = box().bottomRight();
    const Matrix& pose = matrix();
    return {pose.transform({-x, -y}), pose.transform({x, -y}), pose.transform({x, y}), pose.transform({-x, y})};
}

std::array<Point, 4> EditorBlock::edges() const {
    const auto [x, y] = box().bottomRight();
    const Matrix& pose = matrix();
    return {pose.transform({0, -y}), pose.transform({x, 0}), pose.transform({0, y}), pose.transform({-x, 0})};
}

bool EditorBlock::contains(Point worldPoint) const {
    // Taking the point back into the piece's own space tests the turned shape itself, not its
    // larger world bounds.
    return box().contains(matrix().inverted().transform(worldPoint));
}

CastleEntry EditorBlock::entry() const {
    return {.code = code,
            .x = x(),
            .y = y(),
            .scaleX = texScaleX(),
            .scaleY = texScaleY(),
            .rotation = rotation(),
            .fixed = isStatic};
}

void EditorBlock::makeGhost() {
    setMouseEnabled(false);
    setAlpha(GHOST_ALPHA);
}

} // namespace ks::classic::game2
