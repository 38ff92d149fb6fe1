/*
 * Keeps the player's settings and pushes quality and sound to the stage and the sound engine as
 * they change. The quality is stored before it is applied, so one set before `init`, as in the
 * constructor, is kept although no stage can take it yet. Loading goes through the same setters,
 * which makes stored settings take effect at once.
 */
#include "common/Settings.h"

#include "engine/dynamics/Bundle.h"
#include "game/GameSettings.h"
#include "platform/display/Stage.h"
#include "sound/SoundEngine.h"

namespace ks::common {

using game::GameSettings;

void Settings::init(Stage& stage) {
    display = weak(&stage);
}

void Settings::reset() {
    musicVolume = 1;
    setSoundVolume(MASTER_VOLUME);
    setGraphicQuality(HIGH);
    limitEffects = limitParticles = disableBlood = false;
}

void Settings::setGraphicQuality(int graphicQuality) {
    quality = graphicQuality;
    const std::shared_ptr<Stage> stage = display.lock();
    if (!stage)
        return;
    // On mobile the stage gets Medium whatever is asked, while `quality` still holds the request.
    // Elsewhere `ULTRA_HIGH` gives High as `HIGH` does, and a number such as -1 leaves the stage
    // as it was.
    if (GameSettings::isMobile() || quality == MEDIUM)
        stage->setQuality(StageQuality::Medium);
    else if (quality >= HIGH)
        stage->setQuality(StageQuality::High);
    else if (quality == LOW)
        stage->setQuality(StageQuality::Low);
}

void Settings::setSoundVolume(double) {
    // Disabled sound leaves the engine's volume alone; `setDisableSound(false)` comes back here to
    // apply 0.25.
    if (!soundDisabled)
        sound::SoundEngine::setVolume(MASTER_VOLUME);
}

void Settings::setDisableSound(bool disable) {
    soundDisabled = disable;
    // Stored settings can arrive while the application is in the background. The engine has to be muted afresh over
    // the silenced mixer, or it would bring the sound back on return.
    const bool mutesAfresh = disable && sound::SoundEngine::isMuted();
    if (mutesAfresh)
        sound::SoundEngine::unMute();
    // `toggleSound` takes no target state, so without this comparison a repeated call with the
    // same value would flip the sound back.
    if (GameSettings::muted() != disable)
        GameSettings::toggleSound();
    if (mutesAfresh)
        sound::SoundEngine::mute();
    setSoundVolume(MASTER_VOLUME);
}

void Settings::serialize(engine::Bundle& bundle) const {
    bundle.putFloat("musicVolume", musicVolume);
    bundle.putBool("disableSound", soundDisabled);
    bundle.putFloat("soundVolume", soundVolume());
    bundle.putInt("graphicQuality", quality);
    bundle.putBool("limitEffects", limitEffects);
    bundle.putBool("limitParticles", limitParticles);
    bundle.putBool("disableBlood", disableBlood);
}

void Settings::deserialize(const engine::Bundle& bundle) {
    bundle.read("musicVolume", musicVolume);
    if (bundle.contains("disableSound"))
        setDisableSound(bundle.getBool("disableSound"));
    setSoundVolume(MASTER_VOLUME);
    if (bundle.contains("graphicQuality"))
        setGraphicQuality(bundle.getInt("graphicQuality"));
    bundle.read("limitEffects", limitEffects);
    bundle.read("limitParticles", limitParticles);
    bundle.read("disableBlood", disableBlood);
}

} // namespace ks::common
