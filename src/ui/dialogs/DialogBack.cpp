/*
 * Opens and closes a plate by tweening its frame number, with or without sound. The callbacks run
 * when the tween completes.
 */
#include "ui/dialogs/DialogBack.h"

#include "platform/tween/Tweener.h"
#include "sound/SoundEngine.h"

namespace ks::ui {

void DialogBack::open(const Callback<>& onOpen, Seconds duration, Seconds delay) {
    // Set at once, so the plate waits on its first frame during a delay.
    gotoAndStop(1);
    Tweener::main().to(this, duration, {.frame = totalFrames()},
                       {.delay = delay, .ease = Ease::linear, .onComplete = onOpen});
}

void DialogBack::close(const Callback<>& onClosed, Seconds duration) {
    // Sets no starting frame, so it runs back from wherever the plate stands.
    Tweener::main().to(this, duration, {.frame = 1}, {.ease = Ease::linear, .onComplete = onClosed});
}

void DialogBack::openAudibly(const Callback<>& onOpen) {
    sound::SoundEngine::play("DialogBoxOpen");
    open(onOpen);
}

void DialogBack::closeAudibly(const Callback<>& onClosed) {
    sound::SoundEngine::play("DialogBoxClose");
    close(onClosed);
}

} // namespace ks::ui
