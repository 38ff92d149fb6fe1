/*
 * Turns key 0 into two timed clicks at the pointer. `onKeyDown` sets `framesLeft` to the stored
 * length, and `onFrame` counts it down to 0, sending the mouse events at both ends of the count. A
 * change of the length is written to the shell's store at once.
 */
#include "shell/ShotCycler.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/store/Store.h"
#include "shell/ModuleHost.h"
#include "shell/ShellStore.h"

namespace ks::shell {
namespace {

constexpr std::string_view LENGTH_KEY = "cycleShotsTimeMax";
constexpr int DEFAULT_LENGTH = 78;

} // namespace

ShotCycler::ShotCycler(std::shared_ptr<Store> store, const std::shared_ptr<ModuleHost>& modules)
    : store(std::move(store)), modules(modules) {}

void ShotCycler::setUp() {
    Stage::current().addEventListener(KeyboardEvent::KEY_DOWN, {this, &ShotCycler::onKeyDown});
    Runtime::current().addFrameListener({this, &ShotCycler::onFrame});
}

int ShotCycler::cycleLength() const {
    return store->data()[LENGTH_KEY].intOr(0);
}

void ShotCycler::setCycleLength(int frames) {
    store->data().set(LENGTH_KEY, frames);
    // A tester's aid: what it keeps is nothing that the player chose, so a refusal is not the player's to hear.
    writeShellStoreQuietly(*store);
}

void ShotCycler::onKeyDown(KeyboardEvent& event) {
    if (const auto host = modules.lock(); host && host->isShowingModule())
        return;
    // 0 stands for no stored length. The default is stored before the key is looked at, so a first
    // press of 9 gives 79.
    if (cycleLength() == 0)
        setCycleLength(DEFAULT_LENGTH);

    if (event.keyCode == '0' && framesLeft <= 0)
        framesLeft = cycleLength();
    else if (event.keyCode == '8' || event.keyCode == '9')
        setCycleLength(cycleLength() + (event.keyCode == '9' ? 1 : -1));
}

void ShotCycler::onFrame() {
    if (framesLeft <= 0)
        return;
    --framesLeft;
    Stage& stage = Stage::current();
    // With a length of 78 the button goes down at 77 and up at 76, then down at 1 and up at 0:
    // frames 1, 2, 77 and 78 of the count.
    if (framesLeft == cycleLength() - 1 || framesLeft == 1)
        stage.dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, stage.pointerPosition()));
    else if (framesLeft == cycleLength() - 2 || framesLeft == 0)
        stage.dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP, stage.pointerPosition()));
}

} // namespace ks::shell
