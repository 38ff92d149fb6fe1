/*
 * Draws one scoreboard row: the place in the left margin, then the picture, name and score on a
 * coloured bar. `addChildren` makes the parts and starts loading the picture; `draw` colours the
 * bar and positions everything.
 */
#include "maps/hud/Score.h"

#include "common/Global.h"
#include "maps/hud/PanelText.h"
#include "platform/display/Graphics.h"
#include "platform/online/OnlineService.h"
#include "platform/widgets/ImageLoader.h"
#include "utils/NumberUtil.h"

namespace ks::maps {
namespace {

constexpr double HEIGHT = 25;
/// Holds the place's number.
constexpr double MARGIN = 15;
constexpr double GAP = 5;
constexpr double PLACE_SIZE = 20;
constexpr double FONT_SIZE = 18;
constexpr Rgb OWN_ROW = 0xFFFF99;
constexpr Rgb OTHER_ROW = 0xFFFFFF;

} // namespace

void Score::addChildren() {
    setSize(WIDTH, HEIGHT);
    _indexLabel = addLabel(*this, PLACE_SIZE, std::to_string(_index));
    _avatar = make<ImageLoader>(this, MARGIN + GAP / 2, GAP / 2);
    // The name is filled in by `draw`, once the room beside the score is known.
    _nameLabel = addLabel(*this, FONT_SIZE);
    _scoreLabel = addLabel(*this, FONT_SIZE, utils::NumberUtil::comma(entry.score));
    _avatar->load(entry.avatarURL);
}

void Score::draw() {
    const auto& service = common::Global::vzi();
    graphics().clear();
    // Without a service no row can be the player's own.
    graphics().beginFill(service && service->getUsername() == entry.username ? OWN_ROW : OTHER_ROW);
    graphics().drawRect(MARGIN, 0, width() - MARGIN, height());
    graphics().endFill();

    const auto place = [this](Label& label, double x) { label.setPosition(x, (height() - label.height()) / 2); };
    _avatar->setSize(height() - GAP, height() - GAP);
    place(*_indexLabel, (MARGIN - _indexLabel->width()) / 2);
    // The score goes first, because its left edge limits the name. A score 60 wide starts at 285;
    // with the name at 42.5, 237.5 remains.
    place(*_scoreLabel, width() - _scoreLabel->width() - GAP);
    const double nameLeft = _avatar->x() + _avatar->width() + GAP;
    setFittedText(*_nameLabel, entry.username, FONT_SIZE, _scoreLabel->x() - nameLeft - GAP);
    place(*_nameLabel, nameLeft);
}

} // namespace ks::maps
