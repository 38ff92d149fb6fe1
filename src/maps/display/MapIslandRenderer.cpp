/*
 * Turns the children of an island clip into buttons for other areas. On activation each key of the
 * `buttonToMapArea` table is taken as a child's name, and the state of the area decides whether
 * that region is hidden, shown as locked or opened. Only opened regions get listeners. Their
 * handlers turn the clip's name back into an area through the same table and pass it to the
 * `MapIslandBackground`, which fires the event. The table must therefore be deserialized before
 * activation.
 */
#include "maps/display/MapIslandRenderer.h"

#include "common/Global.h"
#include "common/campaign/MapData.h"
#include "common/campaign/MapsData.h"
#include "maps/dynamics/MapIslandBackground.h"
#include "platform/display/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::maps {
namespace {

using common::Global;
using common::MapData;

constexpr double PULSE_ALPHA = 0.5;
constexpr Seconds PULSE_TIME = 0.5;
constexpr double HOVER_ALPHA = 0.35;
constexpr Seconds HOVER_TIME = 0.2;
constexpr double MEDALS_BELOW_NAME = 10;

// Multiplying the three colours by 0 leaves black, at three quarters of the opacity.
constexpr ColorTransform SILHOUETTE{0, 0, 0, 0.75};
// Red, green and blue all get the same weighted sum, so no hue is left. The weights add up to 1,
// which keeps white white; pure red (255) becomes 76 in each channel. The last row leaves alpha
// alone.
constexpr ColorMatrixFilter BLACK_AND_WHITE{{0.299, 0.587, 0.114, 0, 0, //
                                             0.299, 0.587, 0.114, 0, 0, //
                                             0.299, 0.587, 0.114, 0, 0, //
                                             0,     0,     0,     1, 0}};

bool wasJustUnlocked(const MapData& area) {
    return std::ranges::any_of(Global::mapsData().curUnlockedMaps,
                               [&](const auto& id) { return id.value() == area.name; });
}

// Coin and count are centred as a pair around the label's origin, below the name. With a coin 20
// wide and a count that takes 60 with its gutters, the coin starts at -40 and the count at -20.
void fillLabel(MovieClip& label, const MapData& area) {
    const auto name = label.child<TextField>("name_txt");
    const auto total = label.child<TextField>("total_txt");
    const auto coin = label.clip("coin_mc");
    name->setAutoSize(TextField::AutoSize::Center);
    name->setText(area.prettyName);

    const int medals = area.totalCompletedObjectives();
    const bool finished = area.completedAllLevels();
    // An unfinished area without medals shows neither count nor coin.
    total->setVisible(finished || medals > 0);
    coin->setVisible(total->visible());
    // While levels remain the count stands alone, as in "3"; a finished area shows it against the
    // total, as in "3/12".
    total->setText(finished ? fmt::format("{}/{}", medals, area.totalObjectives()) : std::to_string(medals));

    const double width = coin->width() + total->textWidth() + 2 * TextField::GUTTER;
    coin->setPosition(-width / 2, name->y() + name->textHeight() + MEDALS_BELOW_NAME);
    total->setPosition(coin->x() + coin->width(), coin->y());
}

// With a picture, that alone is greyed and the region's shape goes away. Without one, the shape
// itself has to stand for the area.
void showLocked(MovieClip& region, MovieClip* image) {
    if (image) {
        region.setVisible(false);
        image->setFilters({BLACK_AND_WHITE});
    } else {
        region.setColorTransform(SILHOUETTE);
    }
}

} // namespace

void MapIslandRenderer::deserialize(const engine::Bundle& bundle) {
    MapEntityRenderer::deserialize(bundle);
    if (const auto table = bundle.getBundle("buttonToMapArea"))
        buttonToMapArea = *table;
}

// Hover fades are stopped along with the pulses, as both run on children of the clip. This
// precedes the base call because it still needs the display object.
void MapIslandRenderer::tearDown() {
    // A pulse never ends by itself.
    if (const auto* island = dynamic_cast<MovieClip*>(displayObject().get()))
        for (const auto& child : island->children())
            Tweener::main().killTweensOf(child);
    MapEntityRenderer::tearDown();
}

void MapIslandRenderer::activate() {
    MapEntityRenderer::activate();
    auto* island = dynamic_cast<MovieClip*>(displayObject().get());
    if (!island)
        return;
    // Composes the island as a group, so that the `Overlay` regions from `openRegion` blend with
    // the island's own picture and not with what lies behind it.
    island->setBlendMode(BlendMode::Layer);
    for (const std::string& name : buttonToMapArea.getAllKeys())
        setUpRegion(*island, name);
}

void MapIslandRenderer::setUpRegion(MovieClip& island, const std::string& name) {
    const auto region = island.findChild<MovieClip>(name);
    const auto image = island.findChild<MovieClip>(name + "_map");
    const auto label = island.findChild<MovieClip>(name + "_name");
    // Either of these may be absent. Where they cover the region they would otherwise catch the
    // pointer in its place.
    for (const auto& inert : {image, label}) {
        if (inert) {
            inert->setMouseEnabled(false);
            inert->setMouseChildren(false);
        }
    }
    if (!region)
        return;

    const auto area = Global::mapsData().getMap(name);
    if (!area) {
        region->setVisible(false);
    } else if (area->locked()) {
        showLocked(*region, image.get());
        if (label)
            label->setVisible(false);
    } else {
        openRegion(*region);
        // Must follow `openRegion`, which sets the alpha where the pulse starts: it goes from 0 to
        // 0.5 in half a second, and back in the next.
        if (wasJustUnlocked(*area))
            Tweener::main().to(region, PULSE_TIME, {.alpha = PULSE_ALPHA},
                               {.ease = Ease::linear, .repeat = TweenOptions::ENDLESS, .yoyo = true});
        if (label)
            fillLabel(*label, *area);
    }
}

// The region is made transparent, not invisible: an invisible clip gets no pointer events, but one
// with alpha 0 does.
void MapIslandRenderer::openRegion(MovieClip& region) {
    region.setButtonMode(true);
    region.setAlpha(0);
    region.setBlendMode(BlendMode::Overlay);
    region.addEventListener(MouseEvent::CLICK, {this, &MapIslandRenderer::handleClick});
    region.addEventListener(MouseEvent::ROLL_OVER, {this, &MapIslandRenderer::handleRollOver});
    region.addEventListener(MouseEvent::ROLL_OUT, {this, &MapIslandRenderer::handleRollOut});
}

// Uses the clip that holds the listener, not the inner part that was hit. A name that is not in
// the table gives an empty string.
std::string MapIslandRenderer::areaOf(const MouseEvent& event) const {
    return buttonToMapArea.getString(event.currentTargetAs<DisplayObject>()->name()).value_or("");
}

void MapIslandRenderer::handleClick(MouseEvent& event) {
    entity.as<MapIslandBackground>()->select(areaOf(event));
}

void MapIslandRenderer::handleRollOver(MouseEvent& event) {
    entity.as<MapIslandBackground>()->rollOver(areaOf(event));
    // Overwriting also ends the pulse of a newly unlocked area. It does not come back, since
    // rolling out fades to 0 and stays there.
    Tweener::main().to(event.currentTargetAs<DisplayObject>(), HOVER_TIME, {.alpha = HOVER_ALPHA},
                       {.ease = Ease::linear, .overwrite = Overwrite::All});
}

void MapIslandRenderer::handleRollOut(MouseEvent& event) {
    entity.as<MapIslandBackground>()->rollOut(areaOf(event));
    Tweener::main().to(event.currentTargetAs<DisplayObject>(), HOVER_TIME, {.alpha = 0}, {.ease = Ease::linear});
}

} // namespace ks::maps
