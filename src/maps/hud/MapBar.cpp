/*
 * Builds the strip along the lower edge of the map screen and places its parts from the current
 * stage size. The background lies directly in the bar, while the rank icon and the buttons share
 * one container, so one visibility switch hides them all and leaves the strip. Clicks go to the
 * callbacks in `actions`, and hovering goes through the shared tooltip of `Global`. `layOut` needs
 * the children that `setUp` makes.
 */
#include "maps/hud/MapBar.h"

#include "common/Global.h"
#include "common/campaign/MapsData.h"
#include "common/campaign/Rank.h"
#include "maps/hud/MapHUD.h"
#include "maps/hud/PanelText.h"
#include "platform/display/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/Box.h"
#include "ui/RankIcon.h"
#include "utils/NumberUtil.h"
#include "utils/StringUtil.h"

namespace ks::maps {
namespace {

using common::Global;

constexpr double BASE_OVERHANG = 30;
constexpr double BUTTON_SIZE = 35;
constexpr double BUTTON_MARGIN = 5;
constexpr double ICON_MARGIN = 4;
constexpr double COIN_SIZE = 15;
constexpr Rgb WHITE = 0xFFFFFF;

/// The rank's name, over the medals that the next one takes.
std::shared_ptr<DisplayObject> rankPanel() {
    const std::string rank = Global::rank().curRankName();
    const int medals = Global::mapsData().totalCompletedObjectives();
    // The top rank has no next threshold to count towards, so the total is shown instead. With 12
    // medals the row reads "x12" at the top rank, and "8" below it when the next rank takes 20.
    const bool highest = utils::StringUtil::toLowerCase(rank) == "king";

    const auto panel = make<VBox>();
    panel->setSpacing(0);
    panel->setAlignment(Box::Alignment::Center);
    addLabel(*panel, 20, rank, WHITE);

    const auto row = make<HBox>(panel.get());
    row->setSpacing(3);
    row->setAlignment(Box::Alignment::Center);
    addLabel(*row, 15,
             highest ? "x" + std::to_string(medals) : utils::NumberUtil::comma(Global::rank().curMaxMedals() - medals),
             WHITE);
    const auto coin = row->addChild(Library::main().createClip("GoldCoin"));
    coin->setWidth(COIN_SIZE);
    coin->setHeight(COIN_SIZE);
    addLabel(*row, 15, highest ? "Max rank achieved!" : "till next rank", WHITE);
    panel->draw();
    return panel;
}

} // namespace

void MapBar::setUp() {
    Sprite::setUp();
    _base = addChild(Library::main().createClip("HudBase"));
    _controls = addChild(make<Sprite>());
    // The level is read once, here, whereas the tooltip's rank and medals are read at each
    // roll-over.
    _rankIcon = make<ui::RankIcon>(_controls.get(), Global::rank().level());
    _rankIcon->setName("rank_mc");
    _back = addButton("BackBtn", "back_btn", actions.back);
    _settings = addButton("CreditsBtn", "credits_btn", actions.credits);
    _empireBtn = addButton("DadivurAvodozBtn", "empire_btn", {});
    _vehicleBtn = addButton("WorkshopBtn", "workshop_btn", actions.workshop);

    // The clip and its contents are both shut off from the pointer. It gets no tooltip either.
    _empireBtn->setMouseEnabled(false);
    _empireBtn->setMouseChildren(false);
    for (const auto& button : {_back, _settings}) {
        // Setting the width changes the horizontal scale. Copying that to the vertical scale keeps
        // the clip's proportions, so its height need not equal BUTTON_SIZE.
        button->setWidth(BUTTON_SIZE);
        button->setScaleY(button->scaleX());
    }

    explain(*_rankIcon, {this, [this] { Global::showToolTipGraphic(rankPanel(), *_rankIcon); }});
    // The flag is read when the pointer enters, so `setLeadsToMenu` has nothing to refresh.
    explain(*_back, {this, [this] { Global::showToolTip(leadsToMenu ? "EXIT TO MENU" : "BACK", *_back); }});
    explain(*_settings, {this, [this] { Global::showToolTip("CREDITS", *_settings); }});
    explain(*_vehicleBtn, {this, [this] { Global::showToolTip("THE WORKSHOP", *_vehicleBtn); }});
}

std::shared_ptr<MovieClip> MapBar::addButton(std::string_view symbol, std::string name, const Callback<>& onClick) {
    const auto button = _controls->addChild(Library::main().createClip(symbol));
    button->setName(std::move(name));
    // A click changes what the button does or hides it, and a finger never rolls out.
    button->addEventListener(MouseEvent::CLICK, &Global::unshowToolTip);
    // An empty callback, as for `_empireBtn`, leaves the button with the tooltip's listener alone.
    if (onClick)
        button->addEventListener(MouseEvent::CLICK, onClick);
    return button;
}

void MapBar::explain(DisplayObject& control, const Callback<>& showToolTip) {
    control.addEventListener(MouseEvent::ROLL_OVER, showToolTip);
    control.addEventListener(MouseEvent::ROLL_OUT, &Global::unshowToolTip);
}

void MapBar::layOut() {
    const double width = Global::WIDTH(), height = Global::HEIGHT();
    _base->setWidth(width + BASE_OVERHANG);
    _base->setPosition(0, height - MapHUD::BAR_HEIGHT);
    // Drawn before it is placed, since its height sets its own position and its width that of the
    // workshop button.
    _rankIcon->draw();
    _rankIcon->setPosition(ICON_MARGIN, height - _rankIcon->height() - ICON_MARGIN);

    const double buttonY = height - BUTTON_SIZE - BUTTON_MARGIN;
    _back->setPosition(width - BUTTON_SIZE - BUTTON_MARGIN, buttonY);
    // On a stage 800 wide, back starts at 800 - 35 - 5 = 760 and this button at 760 - 70 - 5 =
    // 685, which leaves 40 free between them.
    _settings->setPosition(_back->x() - 2 * BUTTON_SIZE - BUTTON_MARGIN, buttonY);
    _vehicleBtn->setPosition(_rankIcon->x() + _rankIcon->width() + 2 * BUTTON_MARGIN, buttonY);
    _empireBtn->setPosition(width / 2 + 3, buttonY);
}

void MapBar::hideControls() {
    _controls->setVisible(false);
}

void MapBar::showControls(bool withWorkshop) {
    _controls->setVisible(true);
    // Set on the button itself, so it stays hidden although the container around it shows again.
    _vehicleBtn->setVisible(withWorkshop);
}

} // namespace ks::maps
