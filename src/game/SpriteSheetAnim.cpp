/*
 * Advances an animation by elapsed time. Each draw copies the current frame, adds the time since
 * the last call and runs leaveFrame once per step owed; leaveFrame acts on the old frame's mark,
 * moves on and lets takeMark note the new one.
 */
#include "game/SpriteSheetAnim.h"

#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace ks::game {

// At least one mark exists, so frame 0 is a valid index and the modulo in leaveFrame never divides
// by zero.
SpriteSheetAnim::SpriteSheetAnim(std::shared_ptr<const SpriteSheet> sheet, TileGrid grid, int totalFrames, double fps)
    : fps(fps), sheet(std::move(sheet)), grid(grid), marks(std::max(totalFrames, 1)) {}

void SpriteSheetAnim::draw(BitmapData& target) {
    if (!sheet)
        return;
    // The time is renewed even while stopped, so a pause is not caught up on after play.
    const Millis delta = now() - std::exchange(lastTime, now()).value_or(now());
    sheet->draw(target, {static_cast<double>(x), static_cast<double>(y)}, grid, frame, mergeAlpha);
    if (stopped || !(fps * speed > 0))
        return;
    // Steps that are already owed are taken even after a stop mark.
    for (elapsed += delta; elapsed >= step(); leaveFrame())
        elapsed -= step();
}

void SpriteSheetAnim::play() {
    stopped = false;
    takeMark();
}

void SpriteSheetAnim::jumpAndPlay(int target) {
    stopped = false;
    setCurrentFrame(target);
}

void SpriteSheetAnim::jumpAndStop(int target) {
    stop();
    setCurrentFrame(target);
}

void SpriteSheetAnim::setCurrentFrame(int target) {
    frame = std::clamp(target, 0, totalFrames() - 1);
    takeMark();
}

void SpriteSheetAnim::addStopAt(int at) {
    if (Frame* mark = markAt(at))
        mark->stop = true;
}

void SpriteSheetAnim::removeStopAt(int at) {
    if (Frame* mark = markAt(at)) {
        mark->stop = false;
        emptyIfUnused(at);
    }
}

void SpriteSheetAnim::addCallbackAt(int at, const Callback<>& callback, std::optional<bool> stop) {
    // Without a given stop, the mark keeps the one it had.
    if (Frame* mark = markAt(at))
        *mark = {stop.value_or(mark->stop), callback};
}

void SpriteSheetAnim::removeCallbackAt(int at) {
    if (Frame* mark = markAt(at)) {
        mark->callback = {};
        emptyIfUnused(at);
    }
}

void SpriteSheetAnim::destroy() {
    sheet.reset();
    // The marks are emptied but not removed, so totalFrames and the frame index stay valid.
    std::fill(marks.begin(), marks.end(), Frame{});
    hasCurrentMark = false;
}

// At 30 fps and speed 1 a step is 33 ms, so 70 ms moves two frames and carries 4 over. The minimum
// of 1 keeps the loop in draw from taking steps of zero.
Millis SpriteSheetAnim::step() const {
    return std::max(std::trunc(MILLIS_PER_SECOND / (fps * speed)), 1.0);
}

void SpriteSheetAnim::takeMark() {
    hasCurrentMark = marks[frame].stop || static_cast<bool>(marks[frame].callback);
}

void SpriteSheetAnim::emptyIfUnused(int at) {
    if (at == frame && !marks[at].stop && !marks[at].callback)
        hasCurrentMark = false;
}

void SpriteSheetAnim::leaveFrame() {
    if (hasCurrentMark) {
        // A copy, since the callback may change or remove its own mark.
        const Frame mark = marks[frame];
        // Set before the callback runs, so a play() in the callback overrides the stop mark.
        stopped |= mark.stop;
        mark.callback();
    }
    // Going back adds one less than the total, which avoids a negative index: with 10 frames, 4
    // becomes 13 % 10 = 3 and 0 becomes 9.
    frame = (frame + (reversed ? totalFrames() - 1 : 1)) % totalFrames();
    takeMark();
}

} // namespace ks::game
