/*
 * Turns presses on the castle screen into requests to the game, and shows the game's counts in
 * text fields and panels. init has to run first: it fills the four optional panels, which the
 * show, hide and hit-test methods dereference unchecked. A slot press runs through
 * onProjectileChosen to the wheel and then the game, leaving projectileIndex behind for
 * onDetonate. The game's counters are read afresh on each updateText, so it must be called after
 * they change.
 */
#include "classic/game2/core/hud/GameHud.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/Game.h"
#include "classic/game2/core/hud/ProjectileSlots.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "game/Links.h"
#include "math/MathEx.h"
#include "platform/host/Host.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweener.h"
#include "utils/HTMLTextUtil.h"

#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

constexpr std::string_view DISC = "shotWheel_mc.wheel_mc";
// The y also serves as the wheel's shown height in init, so the drawn wheel and the circle tested
// in containsXY move together.
constexpr Point WHEEL_CENTRE{405, 510};
constexpr double WHEEL_RADIUS = 106;
constexpr Seconds WHEEL_TURN = 0.3;
constexpr Millis DETONATE_PANEL_LINGERS = 100;

// Works in one pass over the source, so the ampersand of an inserted entity is not escaped a
// second time.
std::string escaped(std::string_view text) {
    std::string markup;
    for (const char c : text)
        markup += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return markup;
}

} // namespace

GameHud::GameHud(Game& game) : LevelHud(game, "GameHud"), game(game) {}

void GameHud::init(bool showBack, std::span<const std::string> allowed) {
    using enum SlidingPanel::Manner;
    shotsPanel.emplace(context.tweener(), clip("shotsPanel_mc"), Sign, 0, -100);
    detonatePanel.emplace(context.tweener(), clip("detonatePanel_mc"), Sign, 0, -150);
    parachuteText.emplace(context.tweener(), clip("parachute_txt"), Sign, 6, -150);
    wheel.emplace(context.tweener(), clip("shotWheel_mc"), Drawer, WHEEL_CENTRE.y, 650);
    // The panel is hidden from its construction on, so nothing slides here; the call matters
    // because it turns off the mouse on the two rotate buttons.
    unshowShotsPanel(true);

    wireButtons(showBack);
    // Slot names carry two digits, and a slot's number is its index in the rules' projectile list,
    // the same index that onProjectileChosen receives.
    wireProjectileSlots(*clip(DISC), 2, context.rules.projectileMaterial().projectiles, allowed,
                        {this, &GameHud::onProjectileChosen});
    showGoldTarget();
    setBoldText("total_txt", std::to_string(game.totalPeople));
    updateText();
}

void GameHud::wireButtons(bool showBack) {
    onClick("reset_btn", {&game, &Game::reset});
    onClick("map_btn", {&game, &Game::gotoMap});
    onClick("menu_btn", {&game, context.rules.controls.menuButtonGoesBack ? &Game::gotoBack : &Game::gotoMap});
    onClick("back_btn", {&game, &Game::gotoBack});
    // This may ask for section -1, and the button below for one past the last; rotateWheel wraps
    // both.
    onClick("rotateLeft_btn", {this, [this] { rotateWheel(curWheelSection - 1); }});
    onClick("rotateRight_btn", {this, [this] { rotateWheel(curWheelSection + 1); }});
    onClick("detonatePanel_mc.detonate_btn", {this, &GameHud::onDetonate});
    onClick("menu_mc.help_btn", {this, [this] { ks::game::Links::open(context.library(), "guide"); }});

    child("menu_mc.help_btn")->setVisible(false);
    child("back_btn")->setVisible(showBack);
    child("map_btn")->setVisible(!showBack);
    child("menu_btn")->setVisible(!showBack);
}

void GameHud::showGoldTarget() {
    const int throws = game.dizeroCode.throws;
    child("goldShots_mc")->setVisible(throws != DizeroCode::NO_GOLD);
    child("unlimited_txt")->setVisible(throws == DizeroCode::NO_GOLD);
    // One throw reads "1 SHOT", three read "3 SHOTS". Without a gold target the text is set too,
    // but stays hidden with its parent clip.
    setBoldText("goldShots_mc.shots_txt", fmt::format("{} SHOT{}", throws, throws == 1 ? "" : "S"));
}

void GameHud::updateText() {
    setBoldText("kills_txt", std::to_string(game.peopleKilled));
    setBoldText("shotsPanel_mc.shots_mc.shots_txt", std::to_string(game.shots));
    // The cross needs more shots than the target: with a target of 3 it is absent at 3 shots and
    // appears at 4.
    child("x_mc")->setVisible(game.dizeroCode.throws != DizeroCode::NO_GOLD && game.shots > game.dizeroCode.throws);
}

void GameHud::setPlayerLink(std::string_view link) {
    // A refused link leaves playerLink as it was; while that is empty, containsXY does not claim
    // presses on the creator's line.
    if (!isWebAddress(link))
        return;
    playerLink = link;
    const auto creator = child<TextField>("creator_txt");
    // The field's plain text goes back in as markup, so its special characters must be escaped
    // first.
    creator->setHtmlText(utils::HTMLTextUtil::underlined(escaped(creator->text())));
    creator->setMouseEnabled(true);
    onClick("creator_txt", {this, &GameHud::openPlayerLink});
}

void GameHud::openPlayerLink() {
    Host::current().openUrl(playerLink);
}

void GameHud::setShotsPanelShown(bool shown, bool immediate) {
    shotsPanel->setShown(shown, immediate);
    // Set even when the panel is already in the wanted state and setShown returns early.
    clip("rotateLeft_btn")->setMouseEnabled(shown);
    clip("rotateRight_btn")->setMouseEnabled(shown);
}

void GameHud::showAimingControls() {
    showShotsPanel();
    openWheel();
}

void GameHud::hideAimingControls() {
    unshowShotsPanel();
    closeWheel();
}

void GameHud::setProjectileIndex(int index) {
    projectileIndex = index;
    // Frames count from 1 and projectiles from 0, so index 0 shows frame 1.
    clip("projectile_mc")->gotoAndStop(index + 1);
    // An index outside the list throws here. A projectile without a group turns the wheel to the
    // Mason section.
    const auto group = ProjectileMaterial::groupOf(context.rules.projectileMaterial().projectiles.at(index));
    rotateWheel(static_cast<int>(group.value_or(ProjectileGroup::Mason)), !context.rules.controls.wheelTurnsToChoice);
}

void GameHud::rotateWheel(int section, bool immediate) {
    const auto angles = context.rules.controls.wheelAngles;
    const int sections = static_cast<int>(angles.size());
    // Adding the count keeps the remainder from going negative: with four angles, -1 becomes 3 and
    // 4 becomes 0. This holds down to minus the count, and needs at least one angle.
    curWheelSection = (section + sections) % sections;

    const auto disc = clip(DISC);
    // A turn still running would go on writing the rotation over the new one.
    context.tweener().killTweensOf(disc);
    if (immediate)
        disc->setRotation(angles[curWheelSection]);
    else
        context.tweener().to(disc, WHEEL_TURN, {.shortRotation = angles[curWheelSection]}, {.ease = Ease::quadInOut});
}

void GameHud::onProjectileChosen(int index) {
    setProjectileIndex(index);
    game.setLoadedProjectile(index);
}

void GameHud::onDetonate() {
    game.detonate(context.rules.projectileMaterial().projectiles[projectileIndex]);
    context.caller().addCall(DETONATE_PANEL_LINGERS, {this, [this] { unshowDetonatePanel(); }});
}

bool GameHud::containsXY(Point point) {
    // The circle reaches up to y 404, well above the strip, so it needs a test of its own. Inside
    // it the wheel's state alone gives the answer.
    if (math::MathEx::isPointWithinCircle(point.x, point.y, WHEEL_CENTRE.x, WHEEL_CENTRE.y, WHEEL_RADIUS))
        return wheel->isShown();
    // Panels and the creator's line are tested in stage coordinates, the circle and the strip in
    // the HUD's own.
    const Point onStage = localToGlobal(point);
    // menuClaims comes last because it can close the menu: a press that an earlier test claims
    // leaves an open menu as it is.
    return point.y > STRIP_TOP || detonatePanel->covers(onStage.x, onStage.y) ||
           (!playerLink.empty() && child("creator_txt")->hitTestPoint(onStage)) || menuClaims(point);
}

} // namespace ks::classic::game2
