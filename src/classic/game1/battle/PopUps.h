#pragma once

#include "classic/game1/Context.h"
#include "classic/game1/castle/Medal.h"

namespace ks::classic::game1 {

/// The layer of a battle's pop-ups, owned by one start of it, or of the module's notices. A choice acts once its
/// pop-up has faded.
class PopUps : public Sprite {
public:
    struct Choice {
        std::string_view label;
        Callback<> action;
    };

    /// With `tweens` of its own, its fades outlast a battle's end, which stops every tween of the context.
    explicit PopUps(ContextPtr context, std::shared_ptr<Tweener> tweens = nullptr)
        : context(std::move(context)), ownTweens(std::move(tweens)) {}

    bool isShowing() const { return numChildren() > 0; }

    void showPopUp(std::string_view title, std::string_view text, const Choice& first, const Choice& second);
    /// `onAnswer` is called at the click, not after the fade.
    void showUpgradePopUp(int upgrade, const Callback<>& onAnswer);
    void showMedalPopUp(int shots, Medal medal, const Callback<>& action);
    /// A message that its OK button closes; `onClosed` is called once it has faded.
    MovieClip& showNotice(std::string_view title, std::string_view text, const Callback<>& onClosed = {});
    /// Takes every pop-up away at once, unanswered.
    void dismissAll();

private:
    MovieClip& show(std::string_view symbol);
    void closeOn(MovieClip& popUp, std::string_view button, const Callback<>& action);
    Tweener& tweener() const;

    ContextPtr context;
    std::shared_ptr<Tweener> ownTweens;
};

} // namespace ks::classic::game1
