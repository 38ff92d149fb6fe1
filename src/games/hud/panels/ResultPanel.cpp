/*
 * Supplies the shared pieces of the panels for a won level. A subclass lays out the name and the
 * buttons while it builds its children, then shows the buttons and stamps the result when its own
 * sequence gets there. The buttons must have been added before they are shown. Stamping starts the
 * sound, the animation and the delayed save together, and the shake follows when the animation
 * ends.
 */
#include "games/hud/panels/ResultPanel.h"

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "games/views3d/Jolt.h"
#include "platform/tween/Tweener.h"
#include "sound/SoundEngine.h"
#include "utils/Caller.h"

namespace ks::games {

namespace {

constexpr Seconds BUTTON_FADE = 0.1;
constexpr Seconds STAMPING = 0.1;
constexpr Millis SAVE_DELAY = 10;

} // namespace

ResultPanel::ResultPanel(DisplayObjectContainer* parent, std::shared_ptr<Player> player,
                         std::shared_ptr<common::Level> level, Callback<> onRetry, Callback<> onContinue)
    : HudPanel(parent), _player(std::move(player)), _level(std::move(level)), _onRetry(std::move(onRetry)),
      _onContinue(std::move(onContinue)) {}

void ResultPanel::tearDown() {
    _player = nullptr;
    HudPanel::tearDown();
}

// Without a level a fixed text stands in. The name gets 380 of the 390 units, a gap on either
// side, and is shrunk before it is centred because centring reads its width.
std::shared_ptr<Label> ResultPanel::addName(DisplayObjectContainer& holder, double top) const {
    auto name = makeLabel(&holder, _level ? _level->prettyName : "[Test Level]", 25);
    shrinkToWidth(*name, CONTENT_WIDTH - 2 * GAP);
    centreOn(*name, CONTENT_WIDTH / 2, top);
    return name;
}

// The pair stands around the middle with two gaps between: in a panel 430 wide, the left button
// ends at 210 and the right one starts at 220.
void ResultPanel::addButtons(double top) {
    _retryBtn = addButton(*this, "WinPlayAgainBtn", "replay_btn", _onRetry);
    _continueBtn = addButton(*this, "WinContinueBtn", "continue_btn", _onContinue);
    _retryBtn->setPosition(width() / 2 - GAP - _retryBtn->width(), top);
    _continueBtn->setPosition(width() / 2 + GAP, top);
    _retryBtn->setVisible(false);
    _continueBtn->setVisible(false);
    setHeight(top + _continueBtn->height());
}

void ResultPanel::showButtons(const Callback<>& onShown) {
    fadeIn(*_retryBtn, BUTTON_FADE);
    // Both fades take equally long, so only one of them carries the callback.
    fadeIn(*_continueBtn, BUTTON_FADE, onShown);
}

void ResultPanel::stamp(std::string_view symbol, Point position, bool resounding) {
    const auto clip = addClip(*this, symbol, position);
    clip->setName(std::string(symbol));
    // The stamp must not catch clicks meant for what lies under it.
    setLive(*clip, false);
    runFrames(*clip, STAMPING, resounding ? Callback<>(this, &ResultPanel::shake) : nullptr);
    if (resounding)
        sound::SoundEngine::play("Crushed");
    // Not the panel's own call: the save must happen even if the player leaves at once.
    utils::Caller::addCall(SAVE_DELAY, unowned([] { common::Global::save(); }));
}

void ResultPanel::shake() {
    // The resting place is read before the jolt, so the tween brings the panel back to where it
    // stood.
    const Point rest = position();
    setPosition(rest + Jolt::between({5, 5}, {10, 10}));
    Tweener::main().to(this, Jolt::RETURN_TIME, {.x = rest.x, .y = rest.y}, {.ease = Ease::elasticOut});
}

} // namespace ks::games
