/*
 * Shows the player's kingdom as one background clip whose frame is the rank's level, with a back
 * button and a panel that counts the medals to the next rank. The set-up adds its layers from back
 * to front, replays the growth by one level if the rank has just risen, and then saves. A click on
 * the back button sends an event and leaves the going back to the owner. The speeches and the
 * settings hide that button when they start and show it again from their last callback.
 */
#include "screens/KingdomScreen.h"

#include "common/Global.h"
#include "common/campaign/MapsData.h"
#include "common/campaign/Rank.h"
#include "game/GameEvent.h"
#include "platform/library/Library.h"
#include "platform/widgets/Box.h"
#include "platform/widgets/Label.h"
#include "sound/SoundEngine.h"
#include "ui/dialogs/CharacterSpeechDialog.h"
#include "ui/dialogs/DialogBack.h"
#include "utils/Caller.h"
#include "utils/NumberUtil.h"
#include "utils/StringUtil.h"

namespace ks::screens {
namespace {

using common::Global;
using game::GameEvent;
using ui::CharacterSpeechDialog;

constexpr double BUTTON_SIZE = 40;
// The gaps that stay free to the right of the back button and below it.
constexpr Point BUTTON_MARGIN{40, 5};
constexpr double PANEL_HEIGHT = 70;
// The middle of the panel's width, in the coordinates of its holder.
constexpr double PANEL_CENTRE = 145;
constexpr double COIN_SIZE = 20;
constexpr Seconds PANEL_DELAY = 0.2;
// Both delays count from the set-up, so the kingdom grows half a second after the fanfare starts.
constexpr Millis FANFARE_DELAY = 500;
constexpr Millis GROWTH_DELAY = 1000;

void addLabel(Box& box, std::string text, double size) {
    const auto label = make<Label>(&box, 0, 0, std::move(text));
    label->setTextColor(0x212121);
    label->setFontSize(size);
}

// Sets both sides outright, so a symbol that is not square is stretched to fit.
std::shared_ptr<MovieClip> square(std::string_view symbol, double side) {
    const auto clip = Library::main().createClip(symbol);
    clip->setWidth(side);
    clip->setHeight(side);
    return clip;
}

struct RankProgress {
    std::string count;
    std::string words;
    double fontSize;
};

/// The medals that the next rank takes, as the rank panels of the map and the level count them.
RankProgress rankProgress() {
    const int medals = Global::mapsData().totalCompletedObjectives();
    // The top rank has no next one to count towards, so it shows the medals won, such as "x120".
    if (utils::StringUtil::toLowerCase(Global::rank().curRankName()) == "king")
        return {"x" + std::to_string(medals), "MAX RANK ACHIEVED!", 17};
    // If the next rank takes 30 medals, 12 won leave 18, and 31 won leave 0 rather than a negative
    // number.
    return {utils::NumberUtil::comma(std::max(Global::rank().curMaxMedals() - medals, 0)), "TILL NEXT RANK", 20};
}

} // namespace

void KingdomScreen::setUp() {
    common::Rank& rank = Global::rank();
    graphic = addChild(make<MovieClip>("MapMyKingdomBackground"));
    graphic->gotoAndStop(rank.level());
    graphic->setMouseEnabled(false);
    addChild(make<MovieClip>("WoodBorderPanel"));
    addBackButton();
    addRankPanel();
    // The flag is cleared even at level 1, which has no smaller kingdom to grow from. The rank
    // panel must have been added by now, because the animation is placed by its index.
    if (std::exchange(rank.leveledUp, false) && rank.level() > 1)
        showLevelUp(rank.level());
    Global::save();
}

void KingdomScreen::tearDown() {
    // The tip is shown through `Global` and not by a child of this screen, so it has to be taken
    // down here in case the pointer is still on the button.
    Global::unshowToolTip();
    Sprite::tearDown();
}

void KingdomScreen::addBackButton() {
    exit = addChild(square("BackBtn", BUTTON_SIZE));
    exit->setName("back_btn");
    // Puts the button's corner 80 units from the right edge and 45 from the bottom, which is its
    // size plus the margin.
    exit->setPosition(Point{Global::WIDTH() - BUTTON_SIZE, Global::HEIGHT() - BUTTON_SIZE} - BUTTON_MARGIN);
    exit->addEventListener(MouseEvent::CLICK, {this, [this] { dispatchEvent(GameEvent(GameEvent::DONE)); }});
    exit->addEventListener(MouseEvent::ROLL_OVER, {this, [this] { Global::showToolTip("BACK TO MAP", *exit); }});
    exit->addEventListener(MouseEvent::ROLL_OUT, &Global::unshowToolTip);
}

void KingdomScreen::addRankPanel() {
    const auto panel = addChild(make<ui::DialogBack>("DialogBack300x200"));
    panel->setHeight(PANEL_HEIGHT);
    panel->setPosition((Global::WIDTH() - panel->width()) / 2, Global::HEIGHT() - PANEL_HEIGHT);

    const auto lines = make<VBox>(&panel->holder());
    lines->setSpacing(0);
    lines->setAlignment(Box::Alignment::Center);
    addLabel(*lines, utils::StringUtil::toUpperCase(Global::rank().curRankName()), 25);
    const auto row = make<HBox>(lines.get());
    row->setAlignment(Box::Alignment::Center);
    const auto [count, words, fontSize] = rankProgress();
    addLabel(*row, count, fontSize);
    row->addChild(square("GoldCoin", COIN_SIZE));
    addLabel(*row, words, fontSize);
    // The row is laid out before the column around it, which needs the row's size to centre it.
    row->draw();
    lines->draw();
    // The two lines are as tall as the panel, so they start at its edge rather than the holder's.
    lines->setPosition(PANEL_CENTRE - lines->width() / 2, (PANEL_HEIGHT - lines->height()) / 2 - panel->holder().y());

    panel->open({}, ui::DialogBack::OPENING, PANEL_DELAY);
    basePanel = panel;
}

void KingdomScreen::showLevelUp(int level) {
    // Goes back to the kingdom as it was before the rise. Frames count from 1, so the level must
    // be at least 2.
    graphic->gotoAndStop(level - 1);
    utils::Caller::addCall(FANFARE_DELAY, {this, [] { sound::SoundEngine::play("RankUp"); }});
    utils::Caller::addCall(GROWTH_DELAY, {this, [this, level] {
                                              graphic->gotoAndStop(level);
                                              // Taking over the panel's index puts the animation
                                              // right behind the panel and in front of the kingdom
                                              // and its border.
                                              addChildAt(make<MovieClip>("LevelUpAnim"), getChildIndex(basePanel));
                                          }});
}

// The first of three speeches, each opened by the callback of the one before. The back button
// stays hidden until the last is done.
void KingdomScreen::showKingdomIntro() {
    exit->setVisible(false);
    Global::showCharacterSpeech("Welcome to your Kingdom! Isn't it lovely?", CharacterSpeechDialog::KING_HAPPY,
                                {this, &KingdomScreen::explainMedals});
}

void KingdomScreen::explainMedals() {
    Global::showCharacterSpeech("Get medals to expand your Kingdom and increase your Nobility Rank.",
                                CharacterSpeechDialog::KING_TALKING, {this, &KingdomScreen::demandMore});
}

void KingdomScreen::demandMore() {
    Global::showCharacterSpeech("Well what are you waiting for?\nVIZOR MORE DIZEROS!",
                                CharacterSpeechDialog::KING_DEMANDING, {this, &KingdomScreen::showBackButton});
    // Runs right after the last speech is asked for, not from its callback.
    Global::save();
}

void KingdomScreen::showSettings() {
    exit->setVisible(false);
    Global::showSettings({this, &KingdomScreen::showBackButton});
}

void KingdomScreen::showBackButton() {
    exit->setVisible(true);
}

} // namespace ks::screens
