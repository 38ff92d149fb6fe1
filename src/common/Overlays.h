#pragma once

#include "platform/core/Callback.h"

#include <memory>
#include <string_view>

namespace ks::inline platform {
class Component;
class DisplayObject;
} // namespace ks::inline platform

namespace ks::common {

/// What `Global` puts on the stage above the screens: at most one of each kind. A service of the runtime; `Global`
/// describes the operations.
class Overlays : public Object {
public:
    bool showOk(std::string_view text, const Callback<>& onOk);
    void unshowOk() { fadeAway(okDialog); }
    void showYesNo(std::string_view text, const Callback<>& onYes, const Callback<>& onNo);
    void unshowYesNo() { fadeAway(yesNoDialog); }
    void showSettings(const Callback<>& onClose);
    void showCharacterSpeech(std::string_view text, std::string_view frameLabel, const Callback<>& onDone);
    void unshowCharacterSpeech();
    bool showingDialog() const { return settingsDialog || characterSpeech; }

    void showToolTip(std::string_view text, const DisplayObject& target, bool above);
    void showToolTipGraphic(std::shared_ptr<DisplayObject> graphic, const DisplayObject& target, bool above);
    void unshowToolTip();

    void showLoading();
    void unshowLoading();

private:
    using Holder = std::shared_ptr<Component>;

    /// The holder stays set until the fade has ended.
    void fadeAway(Holder& holder);
    void handleStageClick();
    template <class Kind>
    Kind& toolTipOfKind();
    void placeToolTip(const DisplayObject& target, bool above);

    Holder okDialog;
    Holder yesNoDialog;
    Holder settingsDialog;
    Holder characterSpeech;
    Callback<> onSpeechDone;
    Holder toolTip;
    std::shared_ptr<DisplayObject> loading;
};

} // namespace ks::common
