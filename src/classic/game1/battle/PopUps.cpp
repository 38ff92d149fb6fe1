#include "classic/game1/battle/PopUps.h"

#include "platform/text/TextField.h"
#include "platform/tween/Tweener.h"

namespace ks::classic::game1 {
namespace {

constexpr Point PLACE{380, 250};
constexpr Seconds FADE_IN = 0.5;
constexpr Seconds FADE_OUT = 0.2;
/// Kept clear between a notice's last line and the top of its button.
constexpr double TEXT_CLEARANCE = 8;
/// The smallest that a long notice is set in, which still reads.
constexpr double SMALLEST_FONT_SIZE = 12;

/// Ends the field above the button, and sets its text in letters just small enough to end there. Past the smallest
/// size its end is cut off by the field, never drawn over the button.
void fitAbove(TextField& field, const DisplayObject& button) {
    const double room = button.getBounds(field.parent()).y - TEXT_CLEARANCE - field.y();
    field.setHeight(room);
    TextFormat format = field.format();
    while (field.textHeight() > room - 2 * TextField::GUTTER && format.size > SMALLEST_FONT_SIZE) {
        format.size = std::max(format.size - 1, SMALLEST_FONT_SIZE);
        field.setFormat(format);
    }
}

} // namespace

Tweener& PopUps::tweener() const {
    return ownTweens ? *ownTweens : context->tweener();
}

MovieClip& PopUps::show(std::string_view symbol) {
    const auto popUp = addChild(context->ownClip(symbol));
    popUp->setPosition(PLACE);
    popUp->setAlpha(0);
    tweener().to(popUp, FADE_IN, {.alpha = 1});
    return *popUp;
}

void PopUps::dismissAll() {
    for (const auto& popUp : std::vector(children())) {
        tweener().killTweensOf(popUp);
        popUp->destroy();
    }
}

void PopUps::closeOn(MovieClip& popUp, std::string_view button, const Callback<>& action) {
    const auto finish = [&popUp, action] {
        popUp.destroy();
        action();
    };
    const auto fade = [this, &popUp, finish] {
        tweener().to(&popUp, FADE_OUT, {.alpha = 0}, {.onComplete = {&popUp, finish}});
    };
    onClick(popUp, button, {this, fade});
}

void PopUps::showPopUp(std::string_view title, std::string_view text, const Choice& first, const Choice& second) {
    MovieClip& popUp = show("PopUpMC");
    popUp.setFieldText("title_txt", title);
    popUp.setFieldText("text_txt", text);
    const auto offer = [&](const std::string& name, const Choice& choice) {
        popUp.setFieldText(name + "_txt", choice.label);
        popUp.child<InteractiveObject>(name + "_txt")->setMouseEnabled(false);
        closeOn(popUp, name + "_btn", choice.action);
    };
    offer("btn1", first);
    offer("btn2", second);
}

void PopUps::showUpgradePopUp(int upgrade, const Callback<>& onAnswer) {
    MovieClip& popUp = show("UpgradePopUpMC");
    popUp.clip("upgrade_mc")->gotoAndStop(upgrade);
    onClick(popUp, "ok_btn", onAnswer);
    closeOn(popUp, "ok_btn", {});
}

void PopUps::showMedalPopUp(int shots, Medal medal, const Callback<>& action) {
    MovieClip& popUp = show("WinMedalPopUpMC");
    popUp.setFieldText("shots_txt", std::to_string(shots));
    popUp.setFieldText("plural_txt", shots > 1 ? "SHOTS" : "SHOT");
    popUp.clip("medals_mc")->gotoAndStop(medalFrame(medal));
    closeOn(popUp, "ok_btn", action);
}

MovieClip& PopUps::showNotice(std::string_view title, std::string_view text, const Callback<>& onClosed) {
    MovieClip& popUp = show("NoticePopUpMC");
    popUp.setFieldText("title_txt", title);
    popUp.setFieldText("text_txt", text);
    fitAbove(*popUp.child<TextField>("text_txt"), *popUp.child<DisplayObject>("ok_btn"));
    closeOn(popUp, "ok_btn", onClosed);
    return popUp;
}

} // namespace ks::classic::game1
