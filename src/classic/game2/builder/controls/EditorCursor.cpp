/*
 * Shows a pointer clip whose frame tells the kind of action, and in some editions hides the
 * system's pointer in its favour. `followPointer` just moves the clip, while `setShown` judges by
 * the clip's position, so the system's pointer is brought up to date by calling `setShown` after a
 * move.
 */
#include "classic/game2/builder/controls/EditorCursor.h"

#include "classic/game2/builder/BuilderEdition.h"
#include "classic/game2/utils/KPS2Globals.h"
#include "platform/host/Cursors.h"

namespace ks::classic::game2 {
namespace {

/// The shell's control bar lies over this corner of the screen, and so over the clip.
constexpr Rectangle COVERED_CORNER{780, 0, 20, 120};

} // namespace

EditorCursor::EditorCursor(const GameContext& context)
    : MovieClip(context.library(), "EditorCursor"),
      replacesSystemPointer(BuilderEdition::of(context).hidesSystemPointer) {}

void EditorCursor::setUp() {
    MovieClip::setUp();
    // The clip lies right under the pointer, and would otherwise catch the presses meant for what
    // is beneath it.
    setMouseEnabled(false);
    setMouseChildren(false);
    setTo(NORMAL);
    setShown(true);
}

void EditorCursor::tearDown() {
    // Gives the system's pointer back before the clip goes; it would stay hidden otherwise.
    setShown(false);
    MovieClip::tearDown();
}

void EditorCursor::setTo(Kind kind, double degrees) {
    if (currentFrame() != kind)
        gotoAndStop(kind);
    if (const auto arrow = findChild("arrow_mc"))
        arrow->setVisible(replacesSystemPointer);
    setRotation(degrees);
}

void EditorCursor::followPointer() {
    setPosition(parent()->mouse());
    bringToFront();
}

void EditorCursor::setShown(bool shown) {
    setVisible(shown);
    // The system's pointer is hidden just where the clip can be seen. At (790, 50) the clip is
    // under the covered corner, so the system's pointer shows.
    const bool canBeSeen = KPS2Globals::screenArea.contains(position()) && !COVERED_CORNER.contains(position());
    if (replacesSystemPointer)
        Cursors::current().setVisible(!(shown && canBeSeen));
}

} // namespace ks::classic::game2
