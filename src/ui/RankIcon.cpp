/*
 * Puts the clip that belongs to a rank level into the frame's `icon_mc`. setLevel() only stores
 * the level, and draw() looks up the symbol and swaps the clip.
 */
#include "ui/RankIcon.h"

#include "common/campaign/Rank.h"
#include "debug/Debug.h"
#include "platform/core/Error.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

#include <fmt/format.h>

namespace ks::ui {

void RankIcon::addChildren() {
    setSize(90, 81);
    _frame = addChild(Library::main().createClip("RankIconGraphic"));
    _frame->setCacheAsBitmap(true);
}

void RankIcon::setLevel(int level) {
    _level = level;
    invalidate();
}

void RankIcon::draw() {
    const std::string symbol = common::Rank::getRankGraphic(_level);
    // Redraws and levels that share a symbol keep the clip they have.
    if (_thumbnail && _thumbnail->symbol() == symbol)
        return;
    try {
        // If this throws, the assignment does not happen, so `_thumbnail` still matches what the
        // holder shows.
        _thumbnail = Library::main().createClip(symbol);
    } catch (const Error& error) {
        return debug::Debug::warn(fmt::format("No graphic specified for rank level '{}'.", _level), error);
    }
    // Centres the portrait on the holder's origin.
    _thumbnail->setPosition(-_thumbnail->width() / 2, -_thumbnail->height() / 2);
    const auto holder = _frame->clip("icon_mc");
    holder->removeChildren();
    holder->addChild(_thumbnail);
}

} // namespace ks::ui
