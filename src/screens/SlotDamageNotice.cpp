/*
 * Picks the sentence that tells the player what a damaged store cost them: the damage selects the
 * message, and the place decides whether it names Wandrel. The texts are string literals, so the
 * pointer stays valid for the whole run and must not be freed.
 */
#include "screens/SlotDamageNotice.h"

namespace ks::screens {

const char* slotDamageNotice(StoreDamage damage, SlotNoticePlace place) {
    const bool named = place == SlotNoticePlace::ELSEWHERE;
    switch (damage) {
    case StoreDamage::NONE: return nullptr;
    case StoreDamage::LAST_SAVE_LOST:
        return named ? "Your Wandrel saves were damaged. The copy from before your last save was kept, so your latest "
                       "progress in Wandrel is lost."
                     : "Your saves were damaged. The copy from before your last save was kept, so your latest "
                       "progress is lost.";
    case StoreDamage::ALL_LOST:
        return named ? "Your Wandrel saves were damaged and could not be read. They were put aside, and Wandrel's "
                       "slots start as new games."
                     : "Your saves were damaged and could not be read. They were put aside, and the slots start as "
                       "new games.";
    }
    // Reached only by a value outside the enumerators above, which is then treated like no damage.
    return nullptr;
}

} // namespace ks::screens
