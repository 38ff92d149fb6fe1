/*
 * Plays out the end of a level. Winning and losing both retire the HUD's layer at once and bring
 * up their panel after a delay; a win may first let the king speak. The music is chosen when the
 * panel appears. A win that follows a loss removes the losing panel, whether it is already on the
 * stage or still waiting.
 */
#include "games/hud/LevelEnding.h"

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "engine/events/HUDEvent.h"
#include "games/dynamics/objectives/Objective.h"
#include "games/hud/Briefing.h"
#include "games/hud/panels/HUDWinBackupPanel.h"
#include "games/hud/panels/HUDWinDialogBox.h"
#include "games/hud/panels/SmallPanels.h"
#include "sound/SoundEngine.h"
#include "utils/Caller.h"

namespace ks::games {

using engine::HUDEvent;
using sound::SoundEngine;
using utils::Caller;

namespace {

constexpr Millis WIN_DELAY = 1500;
constexpr Millis LOSE_DELAY = 500;

constexpr std::string_view FANFARE = "LevelWinStartMusic";
constexpr std::string_view BETTER_FANFARE = "LevelWinStartBetterMusic";
constexpr std::string_view WIN_LOOP = "LevelWinLoopMusic";
constexpr std::string_view LOSE_MUSIC = "LevelLoseMusic";
// Counted from the start of the better fanfare; then the loop takes over.
constexpr Millis BETTER_FANFARE_LENGTH = 3600;
constexpr Seconds MUSIC_FADE = 0.2;

// Tells whether the tune was started by this call, so that what should follow it is scheduled only
// then.
bool playUnlessPlaying(std::string_view music) {
    if (SoundEngine::isPlaying(music))
        return false;
    SoundEngine::play(music);
    return true;
}

} // namespace

LevelEnding::LevelEnding(GameHud& hud) : HudPart(hud) {
    for (const std::string_view music : {FANFARE, BETTER_FANFARE, WIN_LOOP, LOSE_MUSIC})
        SoundEngine::prepare(music);
}

void LevelEnding::tearDown() {
    for (const std::string_view music : {FANFARE, BETTER_FANFARE, WIN_LOOP})
        SoundEngine::fadeOut(music, MUSIC_FADE);
    destroyAndReset(_win);
    destroyAndReset(_lose);
}

void LevelEnding::showWin() {
    layer().retire();
    Caller::addCall(WIN_DELAY, {this, &LevelEnding::congratulate});
    if (_lose)
        dismiss(*std::exchange(_lose, nullptr));
}

void LevelEnding::congratulate() {
    // While he is still at his opening lines, he would drop the closing ones and the panel after them.
    if (hud.briefing->kingMaySpeak() && !common::Global::showingDialog())
        hud.briefing->speak(player().endLevelDialog, {this, &LevelEnding::showWinDialogBox});
    else
        showWinDialogBox();
}

void LevelEnding::showWinDialogBox() {
    const auto winner = shared(&player());
    const Callback<> replay = sender(HUDEvent::REPLAY);
    const Callback<> finish = sender(HUDEvent::FINISH);
    if (winner->usedBackup)
        _win = make<HUDWinBackupPanel>(&container(), winner, game().curLevel, replay, finish);
    else
        _win = make<HUDWinDialogBox>(&container(), winner, game().curLevel, replay, finish);
    centreOnStage(*_win);
    _win->show();

    // Only the better fanfare leads into the loop, which is left alone if it is already running by
    // then.
    if (!isPerfect())
        playUnlessPlaying(FANFARE);
    else if (playUnlessPlaying(BETTER_FANFARE))
        Caller::addCall(BETTER_FANFARE_LENGTH, {this, [] {
                                                    if (!SoundEngine::isPlaying(WIN_LOOP))
                                                        SoundEngine::loop(WIN_LOOP);
                                                }});
}

bool LevelEnding::isPerfect() const {
    const common::Level* level = game().curLevel.get();
    // The better of this play and the stored result decides: 40 now and 90 before are judged as
    // 90. Without a level the stored result counts as 0.
    if (player().usedBackup)
        return HUDWinBackupPanel::isDemolition(std::max(player().backupPercent(), level ? level->backupPercent() : 0));
    // Each medal may come from this play or an earlier one, so one won now and another won before
    // make a perfect level together. `index` has to advance with the list, since the level stores
    // its medals by position. An empty list counts as perfect.
    for (int index = 0; const auto& objective : player().activeObjectives) {
        if (!objective->completed() && !(level && level->getObjectiveComplete(index)))
            return false;
        ++index;
    }
    return true;
}

void LevelEnding::showLose() {
    layer().retire();
    // The panel is made now but joins the stage later. Holding it already makes `showsPanel` true,
    // so presses stay away from the level and no lesson opens during the delay.
    _lose = make<HUDLosePanel>(sender(HUDEvent::RESET), sender(HUDEvent::EXIT));
    Caller::addCall(LOSE_DELAY, {this, &LevelEnding::showLosePanel});
}

void LevelEnding::showLosePanel() {
    // A win came in the meantime and took the panel.
    if (!_lose)
        return;
    container().addChild(_lose);
    centreOnStage(*_lose);
    _lose->startAnimation();
    playUnlessPlaying(LOSE_MUSIC);
}

} // namespace ks::games
