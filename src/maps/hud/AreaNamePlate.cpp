/*
 * Centres an area's name on a paper panel at the top edge of the stage. `present` restarts the
 * panel's opening, passes the name through `setText`, which fits it to the panel's width and
 * centres both again, and then fades the label in.
 */
#include "maps/hud/AreaNamePlate.h"

#include "common/Global.h"
#include "maps/hud/PanelText.h"
#include "platform/tween/Tweener.h"
#include "ui/dialogs/DialogBack.h"

namespace ks::maps {
namespace {

/// The paper. The plate's frame lies around it, with its top off the stage.
constexpr double PLATE_HEIGHT = 40;
constexpr double FRAME_WIDTH = 7;
constexpr double FONT_SIZE = 30;
constexpr Seconds OPENING_DELAY = 0.2;
constexpr Seconds OPENING_TIME = 0.4;
constexpr Seconds FADE_TIME = 0.1;

} // namespace

void AreaNamePlate::setUp() {
    Sprite::setUp();
    _mapNameBase = addChild(make<ui::DialogBack>("DialogBack300x200"));
    // 40 + 2 * 7 = 54 high and moved up by 7, so the paper itself covers y from 0 to 40, the range
    // in which `layOut` centres the name.
    _mapNameBase->setHeight(PLATE_HEIGHT + 2 * FRAME_WIDTH);
    _mapNameBase->setY(-FRAME_WIDTH);
    _mapName = addLabel(*this, FONT_SIZE);
}

void AreaNamePlate::present(std::string_view name) {
    Tweener& tweener = Tweener::main();
    tweener.killTweensOf(_mapNameBase);
    _mapNameBase->open({}, OPENING_TIME, OPENING_DELAY);

    setText(name);
    _mapName->setAlpha(0);
    // The fade waits 0.2 + 0.4 = 0.6 seconds, until the panel has finished opening.
    tweener.to(_mapName, FADE_TIME, {.alpha = 1},
               {.delay = OPENING_DELAY + OPENING_TIME, .ease = Ease::linear, .overwrite = Overwrite::All});
}

void AreaNamePlate::setText(std::string_view name) {
    setFittedText(*_mapName, name, FONT_SIZE, _mapNameBase->width());
    layOut();
}

void AreaNamePlate::layOut() {
    _mapNameBase->setX((common::Global::WIDTH() - _mapNameBase->width()) / 2);
    _mapName->setPosition((common::Global::WIDTH() - _mapName->width()) / 2, (PLATE_HEIGHT - _mapName->height()) / 2);
}

} // namespace ks::maps
