#include "common/Overlays.h"

#include "common/Global.h"
#include "common/Shell.h"
#include "platform/display/Shape.h"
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
#include "utils/MessageTurns.h"

#include <algorithm>

namespace ks::common {
namespace {

constexpr Seconds FADE_TIME = 0.2;
constexpr double TOOL_TIP_GAP = 5;
constexpr double TOOL_TIP_MARGIN = 2;
constexpr Rgb DIMMING_COLOUR = 0x000000;
constexpr double DIMMING = 0.5;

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

/// A message is modal: the whole stage behind it is dimmed, and a press there reaches nothing behind it.
void dimBehind(Component& message) {
    const auto dimming = make<Shape>();
    dimming->graphics().beginFill(DIMMING_COLOUR, DIMMING);
    dimming->graphics().drawRect(-message.x(), -message.y(), Global::WIDTH(), Global::HEIGHT());
    dimming->graphics().endFill();
    message.addChildAt(dimming, 0);
    for (const auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::MOUSE_WHEEL})
        message.addEventListener(type, {&message, [](MouseEvent& event) { event.stopPropagation(); }});
}

} // namespace

Overlays::MessageId Overlays::showOk(std::string_view text, const Callback<>& onOk) {
    return service<utils::MessageTurns>().ask(*this, {.text = std::string(text), .onOk = onOk});
}

void Overlays::unshowOk(MessageId id) {
    if (utils::MessageTurns* turns = utils::MessageTurns::current())
        turns->withdraw(id);
}

bool Overlays::isMessagePending(MessageId id) const {
    const utils::MessageTurns* turns = utils::MessageTurns::current();
    return turns && turns->isPending(id);
}

bool Overlays::canShow() const {
    // A message that came during the king's talk would cover his words, and its click would end them unread. While a
    // line's callback runs, the talk may go on with the next line.
    return !drawnMessage && talk == Talk::QUIET;
}

void Overlays::draw(MessageId id, const utils::Message& message) {
    const auto dialog = make<ui::OKDialog>(&Global::stage(), 0, 0, message.text,
                                           Callback<>{this, [id] { service<utils::MessageTurns>().answer(id); }});
    dialog->draw();
    // Centred by its declared size, as every dialog is; one too tall for that place is centred by its own reach, so
    // that its OK stays on the stage whatever the length of its text.
    const double declared = (Global::HEIGHT() - dialog->height()) / 2;
    const double y = declared + dialog->extent() <= Global::HEIGHT()
                         ? declared
                         : std::max(0.0, (Global::HEIGHT() - dialog->extent()) / 2);
    dialog->setPosition((Global::WIDTH() - dialog->width()) / 2, y);
    dialog->show();
    okDialog = dialog;
    drawnMessage = id;
    dimBehind(*okDialog);
    raiseMessage();
    Global::stage().addEventListener(Event::ADDED, {this, &Overlays::keepMessageOnTop});
}

void Overlays::takeDown(MessageId id) {
    if (drawnMessage != id)
        return;
    // Its holder may already have let it go, and then nothing is left to fade.
    if (okDialog)
        fadeAway(okDialog, {this, [this, id] { handleMessageGone(id); }});
    else
        handleMessageGone(id);
}

void Overlays::keepMessageOnTop(const Event& event) {
    Stage& stage = Global::stage();
    const auto* added = event.targetAs<DisplayObject>();
    if (okDialog && okDialog->parent() == &stage && added && added != okDialog.get() && added->parent() == &stage &&
        stage.getChildIndex(added) > stage.getChildIndex(okDialog))
        raiseMessage();
}

void Overlays::raiseMessage() {
    okDialog->bringToFront();
    Shell::current().raiseOwnControls(Global::stage());
}

void Overlays::handleMessageGone(MessageId id) {
    if (drawnMessage != id)
        return;
    Global::stage().removeEventListener(Event::ADDED, {this, &Overlays::keepMessageOnTop});
    drawnMessage.reset();
    if (waitingSpeech && !kingSpeaks())
        presentSpeech(*std::exchange(waitingSpeech, std::nullopt));
    service<utils::MessageTurns>().update();
}

void Overlays::showYesNo(std::string_view text, const Callback<>& onYes, const Callback<>& onNo) {
    if (!yesNoDialog)
        yesNoDialog = showCentred<ui::YesNoDialog>(text, onYes, onNo);
}

void Overlays::unshowYesNo() {
    fadeAway(yesNoDialog);
    // An answered question is gone for its caller at once: one asked while it fades is a new question, which must stay
    // until it is answered, or the screen that hid itself to ask it never comes back.
    yesNoDialog = nullptr;
}

void Overlays::showSettings(const Callback<>& onClose) {
    if (settingsDialog)
        return;
    const auto close = [this, onClose] {
        // Closed for its caller at once: settings asked for while these fade are new ones, which must stay until they
        // are closed, or the screen that hid itself for them never comes back.
        fadingSettings = std::exchange(settingsDialog, nullptr);
        fadeAway(fadingSettings);
        onClose();
    };
    const Callback<MouseEvent&> onSaveOrCancel{this, close};
    settingsDialog = showCentred<ui::SettingsDialog>(onSaveOrCancel, onSaveOrCancel);
}

void Overlays::fadeAway(Holder& holder, const Callback<>& onGone) {
    if (!holder)
        return;
    const Holder fading = holder;
    fading->setMouseEnabled(false);
    fading->setMouseChildren(false);
    fadeOut(fading, {this, [&holder, fading, onGone] {
                         // Another of its kind may hold the place by now, and it stays.
                         if (holder == fading)
                             holder = nullptr;
                         fading->destroy();
                         onGone();
                     }});
}

void Overlays::showCharacterSpeech(std::string_view text, std::string_view frameLabel, const Callback<>& onDone) {
    // The line that the end of the last one asks for goes on with its talk, ahead of one that waits.
    const bool continuesTalk = talk == Talk::ENDING;
    if (talk == Talk::SPEAKING || (waitingSpeech && !continuesTalk))
        return;
    const Speech speech{std::string(text), std::string(frameLabel), onDone};
    // The message is answered first, so that the king is neither hidden by it nor brushed aside by its click. A line
    // asked for while the last one fades comes once that has gone.
    if (!continuesTalk && (drawnMessage || talk == Talk::FADING))
        waitingSpeech = speech;
    else
        presentSpeech(speech);
}

void Overlays::presentSpeech(const Speech& speech) {
    const auto dialog = make<ui::CharacterSpeechDialog>(&Global::stage(), 0, 0, speech.text, speech.frameLabel);
    dialog->show();
    centre(*dialog);
    characterSpeech = dialog;
    talk = Talk::SPEAKING;
    onSpeechDone = speech.onDone;
    Global::stage().addEventListener(MouseEvent::CLICK, {this, &Overlays::handleStageClick});
    sound::SoundEngine::play("Talk");
}

void Overlays::handleStageClick() {
    talk = Talk::FADING;
    fadeOut(characterSpeech, {this, &Overlays::endSpeech});
}

void Overlays::unshowCharacterSpeech() {
    // One that waits has gone too, however it ends.
    const std::optional<Speech> waiting = std::exchange(waitingSpeech, std::nullopt);
    endSpeech();
    if (waiting)
        waiting->onDone();
}

void Overlays::endSpeech() {
    Global::stage().removeEventListener(MouseEvent::CLICK, {this, &Overlays::handleStageClick});
    if (!kingSpeaks())
        return;
    destroyAndReset(characterSpeech);
    // It may show the next line, with a callback of its own.
    talk = Talk::ENDING;
    std::exchange(onSpeechDone, {})();
    if (talk == Talk::ENDING)
        talk = Talk::QUIET;
    // One asked for while this faded comes now, unless the callback began another.
    if (waitingSpeech && !kingSpeaks() && !drawnMessage)
        presentSpeech(*std::exchange(waitingSpeech, std::nullopt));
    // The talk has ended when no line follows.
    if (!kingSpeaks())
        service<utils::MessageTurns>().update();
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
