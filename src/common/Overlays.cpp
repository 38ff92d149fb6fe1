#include "common/Overlays.h"

#include "common/Global.h"
#include "common/Shell.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tweener.h"
#include "sound/SoundEngine.h"
#include "ui/ToolTip.h"
#include "ui/ToolTipGraphic.h"
#include "ui/dialogs/Centring.h"
#include "ui/dialogs/CharacterSpeechDialog.h"
#include "ui/dialogs/OKDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/YesNoDialog.h"

namespace ks::common {
namespace {

constexpr Seconds FADE_TIME = 0.2;
constexpr double TOOL_TIP_GAP = 5;
constexpr double TOOL_TIP_MARGIN = 2;

void centre(Component& dialog) {
    dialog.draw();
    ui::centreOnStage(dialog);
}

template <class Dialog, class... Args>
std::shared_ptr<Dialog> showCentred(const Args&... args) {
    const auto dialog = make<Dialog>(&Global::stage(), 0, 0, args...);
    centre(*dialog);
    dialog->show();
    return dialog;
}

void fadeOut(const std::shared_ptr<Component>& dialog, const Callback<>& onComplete) {
    Tweener::main().to(dialog, FADE_TIME, {.alpha = 0}, {.ease = Ease::linear, .onComplete = onComplete});
}

} // namespace

bool Overlays::showOk(std::string_view text, const Callback<>& onOk) {
    if (okDialog)
        return false;
    okDialog = showCentred<ui::OKDialog>(text, onOk);
    return true;
}

void Overlays::showYesNo(std::string_view text, const Callback<>& onYes, const Callback<>& onNo) {
    if (!yesNoDialog)
        yesNoDialog = showCentred<ui::YesNoDialog>(text, onYes, onNo);
}

void Overlays::showSettings(const Callback<>& onClose) {
    if (settingsDialog)
        return;
    const auto close = [this, onClose] {
        fadeAway(settingsDialog);
        onClose();
    };
    const Callback<MouseEvent&> onSaveOrCancel{this, close};
    settingsDialog = showCentred<ui::SettingsDialog>(onSaveOrCancel, onSaveOrCancel);
}

void Overlays::fadeAway(Holder& holder) {
    if (!holder)
        return;
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    fadeOut(holder, {this, [&holder] { destroyAndReset(holder); }});
}

void Overlays::showCharacterSpeech(std::string_view text, std::string_view frameLabel, const Callback<>& onDone) {
    if (characterSpeech)
        return;
    const auto speech = make<ui::CharacterSpeechDialog>(&Global::stage(), 0, 0, text, frameLabel);
    speech->show();
    centre(*speech);
    characterSpeech = speech;
    onSpeechDone = onDone;
    Global::stage().addEventListener(MouseEvent::CLICK, {this, &Overlays::handleStageClick});
    sound::SoundEngine::play("Talk");
}

void Overlays::handleStageClick() {
    fadeOut(characterSpeech, {this, &Overlays::unshowCharacterSpeech});
}

void Overlays::unshowCharacterSpeech() {
    if (!characterSpeech)
        return;
    Global::stage().removeEventListener(MouseEvent::CLICK, {this, &Overlays::handleStageClick});
    destroyAndReset(characterSpeech);
    // It may show the next speech, with a callback of its own.
    std::exchange(onSpeechDone, {})();
}

template <class Kind>
Kind& Overlays::toolTipOfKind() {
    if (!dynamic_cast<Kind*>(toolTip.get())) {
        unshowToolTip();
        toolTip = make<Kind>();
    }
    if (!toolTip->parent())
        Global::stage().addChild(toolTip);
    return static_cast<Kind&>(*toolTip);
}

void Overlays::showToolTip(std::string_view text, const DisplayObject& target, bool above) {
    toolTipOfKind<ui::ToolTip>().setLabel(text);
    placeToolTip(target, above);
}

void Overlays::showToolTipGraphic(std::shared_ptr<DisplayObject> graphic, const DisplayObject& target, bool above) {
    toolTipOfKind<ui::ToolTipGraphic>().setGraphic(std::move(graphic));
    placeToolTip(target, above);
}

void Overlays::placeToolTip(const DisplayObject& target, bool above) {
    toolTip->draw();
    const Rectangle bounds = target.getBounds(&Global::stage());
    const double centred = bounds.x + (bounds.width - toolTip->width()) / 2;
    const double rightmost = Global::WIDTH() - toolTip->width() - TOOL_TIP_MARGIN;
    toolTip->setPosition(std::min(std::max(centred, TOOL_TIP_MARGIN), rightmost),
                         above ? bounds.y - toolTip->height() - TOOL_TIP_GAP : bounds.bottom() + TOOL_TIP_GAP);
}

void Overlays::unshowToolTip() {
    // Not destroyed, because the graphic in it is the caller's to show again.
    if (const Holder shown = std::exchange(toolTip, nullptr))
        shown->removeFromParent();
}

void Overlays::showLoading() {
    unshowLoading();
    loading = Global::stage().addChild(Library::main().createClip("LoadingGraphic"));
    Shell::current().updateGameBorder(Global::stage());
}

void Overlays::unshowLoading() {
    destroyAndReset(loading);
}

} // namespace ks::common
