/*
 * Shows a call for reinforcements from the choice to the explosion. `choose` hands the choice to
 * the game; `send` then sets up the pictures of the flight, `update` tends them in each frame, and
 * `land` replaces projectile and marker with the explosion. The layer is withdrawn when the
 * selection opens and returns when that is closed without a choice, the game refuses the call, or
 * the reinforcements land.
 */
#include "games/hud/Reinforcements.h"

#include "common/Global.h"
#include "engine/dynamics/Task.h"
#include "game/GameEvent.h"
#include "games/hud/panels/HUDBackupSelectPanel.h"
#include "math/MathEx.h"

namespace ks::games {

using math::MathEx;

namespace {

constexpr Point OFF_STAGE{-100, -100};
/// The marker's x until the first frame of the wait puts it under the pointer.
constexpr double UNPLACED = -6666;
constexpr Seconds DIVE = 0.2;
constexpr double SMALLEST_TARGET = 0.2;

void removeWhenPlayed(std::shared_ptr<MovieClip>& clip) {
    // A clip without an inner animation is removed at once. An empty holder takes this path too,
    // in every frame without a clip.
    const auto animation = clip ? clip->findChild<MovieClip>("graphic_mc") : nullptr;
    if (!animation || animation->currentFrame() == animation->totalFrames())
        destroyAndReset(clip);
}

} // namespace

void Reinforcements::showBackupSelect() {
    if (isOpen(_backupSelect.get()))
        return;
    layer().withdraw();
    // This callback is for leaving without a choice, so it restores the layer; a choice goes
    // through `choose`.
    _backupSelect = make<HUDBackupSelectPanel>(&container(), Callback<>(this, [this] {
        unshowBackupSelect();
        layer().restore();
    }));
    _backupSelect->addEventListener(game::GameEvent::SELECT, {this, &Reinforcements::choose});
    centreOnStage(*_backupSelect);
    _backupSelect->show();
}

void Reinforcements::unshowBackupSelect() {
    // Does nothing without a panel or while one fades, so the endings can call it at any time.
    if (isOpen(_backupSelect.get()))
        unshowAndRelease(_backupSelect);
}

void Reinforcements::choose(const game::GameEvent& event) {
    unshowBackupSelect();
    if (game().isCallingForBackup())
        return;
    // A missing index never reaches the game. If the call is accepted, the layer stays withdrawn
    // while the target is picked.
    if (!event.params.has("index") || !game().callForBackup(event.params["index"].intOr(0)))
        layer().restore();
}

std::shared_ptr<MovieClip> Reinforcements::addChosen(std::string_view symbol, Point position) const {
    auto clip = addClip(container(), symbol, position);
    // Frames count from 1 and the index from 0, so index 2 shows frame 3.
    clip->gotoAndStop(game().backupIndex + 1);
    setLive(*clip, false);
    return clip;
}

void Reinforcements::send(Seconds flightTime) {
    destroyAndReset(_backupAnim);
    _backupAnim = addChosen("BackupAnimGraphic", {MARGIN, common::Global::HEIGHT() - MARGIN});

    // Fixed on the screen at this moment; the projectile does not follow later camera moves.
    const Point target = toScreen(game().backupPosition);
    _backupProjectile = addChosen("BackupProjectileGraphic", OFF_STAGE);
    _backupProjectile->setRotation(MathEx::angleBetween(OFF_STAGE.x, OFF_STAGE.y, target.x, target.y));
    // The dive takes up the end of the flight: with 3 seconds the projectile waits off the stage
    // for 2.8 and arrives after 0.2 more.
    Tweener::main().to(_backupProjectile, DIVE, {.x = target.x, .y = target.y},
                       {.delay = flightTime - DIVE, .ease = Ease::linear});

    _backupTarget = addClip(container(), "HudBackupTargetGraphic", {UNPLACED, 0});
    setLive(*_backupTarget, false);
}

void Reinforcements::land() {
    destroyAndReset(_backupExplosion);
    // Where the projectile has come down, on the screen of the moment it was sent.
    _backupExplosion = addChosen("BackupExplosionGraphic",
                                 _backupProjectile ? _backupProjectile->position() : toScreen(game().backupPosition));
    destroyAndReset(_backupProjectile);
    destroyAndReset(_backupTarget);
    layer().restore();
}

void Reinforcements::update() {
    if (_backupTarget && game().isSendingBackup() && game().backupTask) {
        // It stays where the pointer picked the target, on the screen, while the camera goes where it will.
        if (_backupTarget->x() == UNPLACED)
            _backupTarget->setPosition(container().mouse());
        // The scale follows the share of the task's time that is left.
        _backupTarget->setScale(MathEx::interpose(1 - game().backupTask->percentTime(), SMALLEST_TARGET, 1));
    }
    removeWhenPlayed(_backupAnim);
    removeWhenPlayed(_backupExplosion);
}

} // namespace ks::games
