#pragma once

#include "platform/core/Callback.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ks::inline platform {
class Component;
class DisplayObject;
class Event;
} // namespace ks::inline platform

namespace ks::common {

/// What `Global` puts on the stage above the screens: at most one of each kind. A service of the runtime; `Global`
/// describes the operations.
class Overlays : public Object {
public:
    using MessageId = std::uint64_t;

    MessageId showOk(std::string_view text, const Callback<>& onOk);
    void unshowOk(MessageId id);
    bool isMessagePending(MessageId id) const;
    void showYesNo(std::string_view text, const Callback<>& onYes, const Callback<>& onNo);
    void unshowYesNo();
    void showSettings(const Callback<>& onClose);
    void showCharacterSpeech(std::string_view text, std::string_view frameLabel, const Callback<>& onDone);
    void unshowCharacterSpeech();
    bool showingDialog() const { return settingsDialog || characterSpeech || heldSpeech; }

    void showToolTip(std::string_view text, const DisplayObject& target, bool above);
    void showToolTipGraphic(std::shared_ptr<DisplayObject> graphic, const DisplayObject& target, bool above);
    void unshowToolTip();

    void showLoading();
    void unshowLoading();

private:
    using Holder = std::shared_ptr<Component>;

    struct Message {
        MessageId id;
        std::string text;
        Callback<> onOk;
    };
    struct Speech {
        std::string text;
        std::string frameLabel;
        Callback<> onDone;
    };

    /// The holder stays set until the fade has ended, unless another dialog takes its place, and then `onGone` is
    /// called.
    void fadeAway(Holder& holder, const Callback<>& onGone = {});
    void askTurn();
    void takeTurn();
    void presentMessage();
    void answer(MessageId id);
    void handleMessageGone();
    /// Nothing that comes to the stage after the message covers it, but the shell's own controls stay above it.
    void keepMessageOnTop(const Event& event);
    void raiseMessage();
    void presentSpeech(const Speech& speech);
    void handleStageClick();
    template <class Kind>
    Kind& toolTipOfKind();
    void placeToolTip(const DisplayObject& target, bool above);

    Holder okDialog;
    /// The message that is up, or fading.
    std::optional<Message> shownMessage;
    /// Those that wait for their turn, or for the king to end his talk.
    std::deque<Message> waitingMessages;
    MessageId lastMessage = 0;
    /// Of the turns that the messages of the shell and of the classic games take.
    std::optional<std::uint64_t> turn;
    bool hasTurn = false;
    Holder yesNoDialog;
    Holder settingsDialog;
    Holder characterSpeech;
    Callback<> onSpeechDone;
    /// Asked for while a message is up, and begun once it has been answered and has gone.
    std::optional<Speech> heldSpeech;
    Holder toolTip;
    std::shared_ptr<DisplayObject> loading;
};

} // namespace ks::common
