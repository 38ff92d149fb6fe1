/*
 * Offers the undead mode's projectiles in numbered slots, with gold and purchases kept in the
 * shared save object. setUp writes the prices and wires the buttons once; showGoods then derives
 * what each slot shows from the save, and runs again after each purchase.
 */
#include "classic/game2/menus/UndeadMarket.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "classic/game2/progress/Saves.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweener.h"
#include "utils/ClassicNumberUtil.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

/// The mode's first projectile is free, and has no slot.
constexpr size_t SLOTS = ProjectileMaterial::undeadProjectiles.size() - 1;
constexpr Rgb TOO_DEAR = 0x666666;
constexpr double STAMP_TRAVEL = 90, PURCHASE_VOLUME = 0.5;
constexpr Seconds STAMP_TIME = 0.5;

// Slot 0 sells the list's second projectile, hence the step of one here and in priceOf.
std::string_view goodsIn(size_t slot) {
    return ProjectileMaterial::undeadProjectiles[slot + 1];
}

unsigned priceOf(size_t slot) {
    return static_cast<unsigned>(ProjectileMaterial::undeadProjectilePrices[slot + 1]);
}

std::string part(std::string_view stem, size_t slot) {
    return fmt::format("{}{}", stem, slot);
}

} // namespace

UndeadMarket::UndeadMarket(std::shared_ptr<GameContext> context, std::shared_ptr<Saves> saves)
    : Screen(std::move(context), "UndeadMarketPopup"), saves(std::move(saves)) {}

void UndeadMarket::setUp() {
    Screen::setUp();
    for (size_t slot = 0; slot < SLOTS; ++slot) {
        clip(part("mc", slot))->gotoAndStop(1);
        setFieldText(part("txt", slot), utils::KPS2_NumberUtil::comma(priceOf(slot)));
        onClick(part("buy", slot), {this, [this, slot] { buy(slot); }});
    }
    showGoods();
}

void UndeadMarket::showGoods() {
    const SaveRecord& record = saves->saveObject;
    setFieldText("coins_txt", utils::KPS2_NumberUtil::comma(record.undeadGold));
    for (size_t slot = 0; slot < SLOTS; ++slot) {
        const bool owned = std::ranges::count(record.undeadProjectiles, goodsIn(slot)) > 0;
        const bool affordable = priceOf(slot) <= record.undeadGold;
        const auto price = child<TextField>(part("txt", slot));
        price->setVisible(!owned);
        // The colour is never set back, as buying here only lowers the gold.
        if (!affordable)
            price->setTextColor(TOO_DEAR);
        child(part("coin", slot))->setVisible(!owned);
        child(part("buy", slot))->setVisible(!owned && affordable);
        child(part("pur", slot))->setVisible(owned);
    }
}

void UndeadMarket::buy(size_t slot) {
    SaveRecord& record = saves->saveObject;
    record.undeadProjectiles.emplace_back(goodsIn(slot));
    // The gold is unsigned, so the price is capped at what is there: 300 less a price of 500 gives
    // 0 and does not wrap round.
    record.undeadGold -= std::min(priceOf(slot), record.undeadGold);
    context().sound().play("PurchaseSnd", PURCHASE_VOLUME);
    // Comes before the tween, so that the stamp is already visible and slides in from 90 to its
    // right to its own place.
    showGoods();
    const auto stamp = child(part("pur", slot));
    context().tweener().from(stamp, STAMP_TIME, {.x = stamp->x() + STAMP_TRAVEL, .alpha = 0}, {.ease = Ease::quadOut});
    saves->save();
}

} // namespace ks::classic::game2
