/*
 * Finds the named children of the edition's HUD clip and turns them into controls and counters.
 * Setting up hides or shows what the edition and the options call for, and wires the clicks to the
 * callbacks in the options. After that the class only displays what it is handed: shots, deaths
 * and medal limits come in through the show and mark methods, and no count is kept here.
 */
#include "classic/game1/battle/BattleHud.h"

#include "platform/tween/Tweener.h"

#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

constexpr Seconds FADE = 0.2;
constexpr int LOST_FRAME = 2;

} // namespace

BattleHud::BattleHud(ContextPtr context, Options options)
    : MovieClip(context->library(), fmt::format("{}GameUIMC", context->rules.clipPrefix)), context(std::move(context)),
      options(std::move(options)) {}

void BattleHud::setUp() {
    MovieClip::setUp();
    setAlpha(0);
    setInteractive(*this, false);
    menu = make<MenuDrawer>(context, clip("menu_mc"), options.onMainMenu);
    child("menu_mc")->setVisible(!options.isTest);
    // Besides being hidden it starts at alpha 0, which showTimeLeft() takes as the sign that the
    // countdown has yet to fade in.
    child("timeLeft_mc")->setVisible(false);
    child("timeLeft_mc")->setAlpha(0);

    // Buttons beyond the upgrade are hidden but still collected, so a place in the list equals its
    // ammunition index. With an upgrade of 2, a0 to a2 show.
    for (int index = 0; index < context->rules.ammunitionKinds; ++index) {
        const std::string name = fmt::format("a{}", index);
        ammunitionButtons.push_back(clip(name));
        ammunitionButtons.back()->setVisible(index <= options.upgrade);
        onClick(*this, name, {this, [this, index] { options.onAmmunition(index); }});
    }
    onClick(*this, "reset_btn", options.onReset);
    onClick(*this, "vzLogo_mc", context->link("home"));
    if (context->rules.isExpansion) {
        onClick(*this, "vzLogo2_mc", context->link("home"));
        child("vzLogo2_mc")->setVisible(options.isTest);
        child("medals_mc")->setVisible(!options.isTest);
    }
}

void BattleHud::tearDown() {
    // The drawer works on a child of this clip, so it goes before the clip is torn down.
    menu->destroy();
    MovieClip::tearDown();
}

void BattleHud::fadeIn(Seconds delay) {
    context->tweener().to(this, FADE, {.alpha = 1}, {.delay = delay});
}

// Sets every button in one pass, so the earlier mark goes out by itself. An index outside the list
// leaves none glowing.
void BattleHud::markAmmunition(int index) {
    for (int i = 0; const auto& button : ammunitionButtons)
        setGlowing(*button, i++ == index);
}

void BattleHud::enableButtons(bool enabled) {
    for (const auto& button : ammunitionButtons)
        setInteractive(*button, enabled);
    setInteractive(*clip("reset_btn"), enabled);
}

void BattleHud::showShots(std::string_view label, int shots) {
    setFieldText("shotsLeft_mc.label_txt", label);
    setFieldText("shotsLeft_mc.shotsLeft_txt", std::to_string(shots));
}

void BattleHud::fadeShotCounter(bool shown) {
    context->tweener().to(child("shotsLeft_mc"), FADE, {.alpha = shown ? 1 : 0});
}

void BattleHud::showScore(int dead, int total) {
    // Numbers are padded to two places, so 3 of 12 reads " 3 / 12" and the text keeps its width.
    setFieldText("score_txt", fmt::format("{:2} / {:2}{}", dead, total, context->rules.isExpansion ? "" : " KILLED"));
}

void BattleHud::showMedalShots(const MedalShots& most) {
    for (size_t i = 0; i < most.size(); ++i)
        setFieldText(fmt::format("medals_mc.{}_txt", MEDAL_NAMES[i]), std::to_string(most[i]));
}

// A limit of 3 is lost once 3 shots are taken, as the next would be the fourth. Nothing here sets
// a frame back.
void BattleHud::markLostMedals(uint32_t shots, const MedalShots& most) {
    for (size_t i = 0; i < most.size(); ++i)
        if (shots >= most[i])
            clip(fmt::format("medals_mc.{}_mc", MEDAL_NAMES[i]))->gotoAndStop(LOST_FRAME);
}

void BattleHud::showLevel(int number) {
    setFieldText("level_txt", fmt::format("DIZERO\n{:2}", number));
}

void BattleHud::showTimeLeft(int count) {
    const auto countdown = child("timeLeft_mc");
    countdown->setVisible(true);
    // Only the first number starts the fade; later ones just change the text.
    if (countdown->alpha() == 0)
        context->tweener().to(countdown, 0.3, {.alpha = 1});
    setFieldText("timeLeft_mc.timeLeft_txt", std::to_string(count));
}

void BattleHud::hideTimeLeft() {
    // The last number stays for a second before it fades.
    context->tweener().to(child("timeLeft_mc"), 0.5, {.alpha = 0}, {.delay = 1});
}

} // namespace ks::classic::game1
