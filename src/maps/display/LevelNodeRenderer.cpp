/*
 * Picks the frame and the marker animation of a castle's clips from whether its level is won,
 * locked or just completed. activate works out once which frame a won castle shows, and
 * updateGraphics then applies the current state. Updates may repeat, so the helpers leave a clip
 * alone when it is already where it should be.
 */
#include "maps/display/LevelNodeRenderer.h"

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "engine/Kernel.h"
#include "engine/events/EngineEvents.h"
#include "engine/managers/EntityManager.h"
#include "maps/dynamics/LevelNode.h"
#include "platform/library/MovieClip.h"
#include "sound/SoundEngine.h"

#include <cmath>

namespace ks::maps {
namespace {

constexpr int MARKER_START = 2;

/// Reinforcements brought down more than nine tenths of the castle.
bool wasDemolished(const common::Level& level) {
    // At exactly 0.9 the castle still counts as won in the ordinary way.
    return level.usedBackup() && level.backupPercent() > 0.9;
}

/// False when the marker has been started before.
bool startMarker(MovieClip& marker) {
    // Repeated updates find the marker at frame 2 or later, so they neither restart it nor repeat
    // the sound.
    if (marker.currentFrame() >= MARKER_START)
        return false;
    marker.gotoAndPlay(MARKER_START);
    return true;
}

void rest(MovieClip& clip, int frame) {
    if (clip.currentFrame() != frame)
        clip.gotoAndStop(frame);
}

} // namespace

void LevelNodeRenderer::activate() {
    NodeRenderer::activate();
    if (isEditing())
        kernel->entityManager->addListener(engine::EntityManagerEvent::ADD, {this, &LevelNodeRenderer::updateGraphics});

    const LevelNode& node = *entity.as<LevelNode>();
    for (MovieClip* clip : clips())
        clip->setName(node.levelName);
    // With backup at 0.95 and all objectives met, the look is DEMOLISHED_ALL_MEDALS, which is
    // frame 5.
    if (const auto& level = node.level) {
        if (wasDemolished(*level))
            lookWhenWon = level->completedAllObjectives() ? DEMOLISHED_ALL_MEDALS : DEMOLISHED;
        else
            lookWhenWon = level->completedAllObjectives() ? ALL_MEDALS : WON;
    }
}

void LevelNodeRenderer::deactivate() {
    if (isEditing())
        kernel->entityManager->removeListener(engine::EntityManagerEvent::ADD,
                                              {this, &LevelNodeRenderer::updateGraphics});
    NodeRenderer::deactivate();
}

void LevelNodeRenderer::updateGraphics() {
    NodeRenderer::updateGraphics();
    if (const auto* node = entity.as<LevelNode>(); node && !isEditing())
        for (MovieClip* clip : clips())
            showState(*node, *clip);
}

void LevelNodeRenderer::showState(const LevelNode& node, MovieClip& clip) const {
    const bool won = node.completed();
    const bool locked = node.locked();
    // Of the won castles only the last completed one is animated; of the others, those that are
    // unlocked.
    const bool animated = won ? node.tag == common::Global::lastCompletedNode() : !locked;
    rest(clip, won ? lookWhenWon : STANDING);
    clip.setButtonMode(!locked);
    // A cached bitmap would have to be redrawn at each frame of an animation.
    clip.setCacheAsBitmap(!animated);

    MovieClip& marker = *clip.clip("marker_mc");
    // A castle that is locked and not won matches neither branch, so its marker stays as it is.
    if (won && !animated)
        rest(marker, marker.totalFrames());
    else if (animated && startMarker(marker) && !won)
        sound::SoundEngine::play("DizeroPop");
}

} // namespace ks::maps
