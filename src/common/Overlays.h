#pragma once

#include "platform/core/Callback.h"
#include "utils/MessageTurns.h"

#include <cstdint>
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
/// describes the operations. It draws the shell's messages, which take their turns with the classic games'
/// notices about their saves.
class Overlays : public utils::MessageBoard {
public:
    using MessageId = utils::MessageTicket;

    MessageId showOk(std::string_view text, const Callback<>& onOk);
    void unshowOk(MessageId id);
    bool isMessagePending(MessageId id) const;
    void showYesNo(std::string_view text, const Callback<>& onYes, const Callback<>& onNo);
    void unshowYesNo();
    void showSettings(const Callback<>& onClose);
    void showCharacterSpeech(std::string_view text, std::string_view frameLabel, const Callback<>& onDone);
    void unshowCharacterSpeech();
    bool showingDialog() const { return settingsDialog || fadingSettings || kingSpeaks() || waitingSpeech; }
    bool awaitsAnswer() const { return drawnMessage || yesNoDialog || settingsDialog; }

    bool canShow() const override;
    void draw(MessageId id, const utils::Message& message) override;
    bool isDrawn(MessageId id) const override { return drawnMessage == id; }
    void takeDown(MessageId id) override;

    void showToolTip(std::string_view text, const DisplayObject& target, bool above);
    void showToolTipGraphic(std::shared_ptr<DisplayObject> graphic, const DisplayObject& target, bool above);
    void unshowToolTip();

    void showLoading();
    void unshowLoading();

private:
    using Holder = std::shared_ptr<Component>;

    struct Speech {
        std::string text;
        std::string frameLabel;
        Callback<> onDone;
    };

    /// Where the king's talk stands.
    enum class Talk {
        QUIET,
        /// A line is up, until a click on the stage.
        SPEAKING,
        /// The player has clicked the line away, and it fades.
        FADING,
        /// A line has just gone and its callback runs: the line that it asks for goes on with the talk.
        ENDING,
    };

    /// The holder stays set until the fade has ended, unless another dialog takes its place, and then `onGone` is
    /// called.
    void fadeAway(Holder& holder, const Callback<>& onGone = {});
    void handleMessageGone(MessageId id);
    /// Nothing that comes to the stage after the message covers it, but the shell's own controls stay above it.
    void keepMessageOnTop(const Event& event);
    void raiseMessage();
    /// Whether a line of the king's is on the stage, fading included.
    bool kingSpeaks() const { return talk == Talk::SPEAKING || talk == Talk::FADING; }
    void presentSpeech(const Speech& speech);
    /// Takes the speech that is up away, and goes on with what follows it.
    void endSpeech();
    void handleStageClick();
    template <class Kind>
    Kind& toolTipOfKind();
    void placeToolTip(const DisplayObject& target, bool above);

    Holder okDialog;
    /// The message that is up, until it has faded.
    std::optional<MessageId> drawnMessage;
    Holder yesNoDialog;
    Holder settingsDialog;
    /// Closed settings, until they have faded.
    Holder fadingSettings;
    Talk talk = Talk::QUIET;
    /// The line on the stage while the king speaks.
    Holder characterSpeech;
    Callback<> onSpeechDone;
    /// Asked for while a message is up or a line fades, and begun once that has gone.
    std::optional<Speech> waitingSpeech;
    Holder toolTip;
    std::shared_ptr<DisplayObject> loading;
};

} // namespace ks::common
