/*
 * Shows what belongs to places in the castle: arrows over people, speech bubbles over characters
 * and the treasure from a chest. Bubbles and treasure are set off by events that setUp()
 * subscribes to, and arrows by showPeopleArrows(). update() then moves arrows and bubbles along
 * with their owners each frame, while the treasure is placed once and left to its tweens.
 */
#include "games/hud/CastlePopups.h"

#include "common/Global.h"
#include "common/campaign/Achievements.h"
#include "common/campaign/Level.h"
#include "engine/managers/EntityManager.h"
#include "games/GameKernel.h"
#include "games/dynamics/blocks/BlockChest.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/events/GameplayEvents.h"
#include "games/hud/panels/HUDSpeechBubble.h"

namespace ks::games {

namespace {

/// Whoever has heard a character down to so few lines has heard it out.
constexpr size_t LAST_LINES = 2;

constexpr Seconds TREASURE_POP = 0.3;
constexpr Seconds TREASURE_FLOAT = 2;
constexpr double TREASURE_RISE = 50;
constexpr double TREASURE_LAST_RISE = 5;

} // namespace

void CastlePopups::setUp() {
    _arrowLayer = layer().addChild(make<Sprite>());
    _arrowLayer->setVisible(false);
    setLive(*_arrowLayer, false);
    _dialogLayer = layer().addChild(make<Sprite>());

    // The listeners go to the characters and chests that exist at this moment; one created later
    // would not be heard.
    const engine::EntityManager& entities = *game().kernel()->entityManager;
    for (const auto& character : entities.findAll<BlockCharacter>())
        character->addListener(BlockCharacterEvent::DIALOG, {this, &CastlePopups::showLine});
    for (const auto& chest : entities.findAll<BlockChest>())
        chest->addListener(BlockChestEvent::UNLOCK_TREASURE, {this, &CastlePopups::showTreasure});
}

void CastlePopups::update() {
    if (_arrowLayer->visible())
        placeArrows();
    // The cast relies on this layer holding nothing but speech bubbles, which showLine() adds.
    for (const auto& bubble : _dialogLayer->children())
        placeBubble(static_cast<HUDSpeechBubble&>(*bubble));
}

void CastlePopups::showPeopleArrows(bool shown) {
    // Hiding arrows that are hidden already would make them flash, since the lines below first set
    // them visible at full alpha.
    if (!shown && !_arrowLayer->visible())
        return;
    _arrowLayer->setAlpha(shown ? 0 : 1);
    _arrowLayer->setVisible(true);
    slide(*_arrowLayer, SLIDE, {.autoAlpha = shown ? 1 : 0});
}

void CastlePopups::placeArrows() {
    const auto people = game().kernel()->entityManager->findAll<BlockPerson>();
    const int total = static_cast<int>(people.size());
    // Arrows are not tied to a person. Their number is matched and each is placed anew, so it does
    // not matter which one is removed.
    while (_arrowLayer->numChildren() < total)
        addClip(*_arrowLayer, "PersonArrowGraphic");
    while (_arrowLayer->numChildren() > total)
        _arrowLayer->removeChildAt(0);
    // A person without a top to show leaves the arrow where it was.
    for (int i = 0; i < total; ++i)
        if (const auto top = topOf(*people[i]))
            _arrowLayer->getChildAt(i)->setPosition(*top);
}

void CastlePopups::showLine(const engine::EventData& event) {
    auto* character = event.callerAs<BlockCharacter>();
    // After removeDialog() the layer is invisible and further lines are dropped, and a character
    // without a renderer gives no place for a bubble.
    if (!_dialogLayer->visible() || !character->renderer())
        return;
    if (game().curLevel && character->dialogs.size() <= LAST_LINES)
        common::Global::achievements().submit(common::Achievements::CULTURED, {game().curLevel->name});

    const auto bubble =
        make<HUDSpeechBubble>(_dialogLayer.get(), character, event.params.getString("text").value_or(""));
    bubble->addEventListener(Event::CLOSE, {bubble, &Object::destroy});
    // Placed at once, so that the bubble does not wait at its initial position for the next
    // update().
    placeBubble(*bubble);
}

void CastlePopups::placeBubble(HUDSpeechBubble& bubble) const {
    if (const auto top = bubble.character ? topOf(*bubble.character) : std::nullopt)
        bubble.move(top->x, top->y);
}

void CastlePopups::removeDialog() {
    _dialogLayer->setVisible(false);
    _dialogLayer->removeChildren();
}

void CastlePopups::showTreasure(const engine::EventData& event) {
    const auto* chest = event.callerAs<BlockChest>();
    // One treasure shows at a time, so a second chest replaces the item of the first.
    destroyAndReset(_treasureItem);
    _treasureItem = addClip(layer(), "HudTreasureItemGraphic", toScreen({chest->x, chest->y}));
    _treasureItem->setName("treasure_mc");
    _treasureItem->setScale(0);
    setLive(*_treasureItem, false);

    Tweener& tweener = Tweener::main();
    // The three tweens follow one another by their delays. An item at y 300 pops up to full size
    // until 0.3 seconds, floats to 250 until 2.3, then fades out while rising to 245.
    const double top = _treasureItem->y() - TREASURE_RISE;
    tweener.to(_treasureItem, TREASURE_POP, {.scale = 1}, {.ease = Ease::backOut});
    tweener.to(_treasureItem, TREASURE_FLOAT, {.y = top}, {.delay = TREASURE_POP, .ease = Ease::linear});
    tweener.to(_treasureItem, SLIDE, {.y = top - TREASURE_LAST_RISE, .autoAlpha = 0},
               {.delay = TREASURE_POP + TREASURE_FLOAT, .ease = Ease::linear});
}

} // namespace ks::games
