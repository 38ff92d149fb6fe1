#pragma once

#include "classic/game1/Context.h"
#include "classic/game1/castle/Medal.h"

namespace ks::classic::game1 {

/// The layer of a battle's pop-ups, owned by one start of it. A choice acts once its pop-up has faded.
class PopUps : public Sprite {
public:
    struct Choice {
        std::string_view label;
        Callback<> action;
    };

    explicit PopUps(ContextPtr context) : context(std::move(context)) {}

    bool isShowing() const { return numChildren() > 0; }

    void showPopUp(std::string_view title, std::string_view text, const Choice& first, const Choice& second);
    /// `onAnswer` is called at the click, not after the fade.
    void showUpgradePopUp(int upgrade, const Callback<>& onAnswer);
    void showMedalPopUp(int shots, Medal medal, const Callback<>& action);
    /// A message that its OK button closes.
    void showNotice(std::string_view title, std::string_view text);

private:
    MovieClip& show(std::string_view symbol);
    void closeOn(MovieClip& popUp, std::string_view button, const Callback<>& action);

    ContextPtr context;
};

} // namespace ks::classic::game1
