/*
 * Keeps the pieces of a castle under construction as clips on a layer, beside a list that
 * remembers the type of each. The clips hold the current positions, so a piece moved by a drag
 * needs no report back to the list. Adding, removing and clearing must change the layer and the
 * list together.
 */
#include "classic/game1/editor/BuildArea.h"

#include "classic/game1/battle/PlayArea.h"
#include "platform/display/InputEvents.h"

namespace ks::classic::game1 {
namespace {

constexpr double STEPS_PER_UNIT = 20;

// 10.03 becomes 200.6 steps, is rounded to 201 and comes back as 10.05.
double snapped(double coordinate) {
    return roundHalfUp(coordinate * STEPS_PER_UNIT) / STEPS_PER_UNIT;
}

} // namespace

BuildArea::BuildArea(ContextPtr context, Callback<MovieClip&> onPress)
    : context(std::move(context)), onPress(std::move(onPress)) {}

void BuildArea::setUp() {
    Sprite::setUp();
    align(*this);
}

void BuildArea::align(DisplayObject& layer) {
    layer.setY(PlayArea::OPENING_Y);
    layer.setScale(PlayArea::DIZERO_VIEW_SCALE);
}

void BuildArea::place(DisplayObject& piece, Point position) {
    piece.setPosition(snapped(position.x), snapped(position.y));
}

MovieClip& BuildArea::add(const Piece& piece) {
    MovieClip& clip = *addChild(context->sharedClip(piece.type->code));
    blocks.push_back({piece.type, shared(&clip)});
    place(clip, {piece.x, piece.y});
    clip.setButtonMode(true);
    // The clip as a whole takes the press, not one of the parts inside it.
    clip.setMouseChildren(false);
    clip.addEventListener(MouseEvent::MOUSE_DOWN, {this, [this, &clip] { onPress(clip); }});
    return clip;
}

void BuildArea::remove(const MovieClip& piece) {
    // A clip that is not in the list is left alone, so removing a piece twice does no harm.
    if (std::erase_if(blocks, [&](const Block& block) { return block.clip.get() == &piece; }) > 0)
        removeChild(&piece);
}

void BuildArea::clear() {
    removeChildren();
    blocks.clear();
}

MovieClip* BuildArea::pieceAt(Point stagePoint) const {
    // The list keeps the order of adding even when a press brings a clip to the front, so where
    // pieces overlap this may not be the one on top.
    for (const Block& block : blocks)
        if (block.clip->hitTestPoint(stagePoint, true))
            return block.clip.get();
    return nullptr;
}

std::vector<Piece> BuildArea::pieces() const {
    std::vector<Piece> list;
    for (const Block& block : blocks)
        list.push_back({block.type, block.clip->x(), block.clip->y()});
    return list;
}

} // namespace ks::classic::game1
