#pragma once

#include "platform/store/StoreFile.h"

namespace ks::screens {

/// Where the player reads what the opening of Wandrel's slot store cost them.
enum class SlotNoticePlace {
    /// Wandrel's slot chooser, where "your saves" can only be Wandrel's.
    CHOOSER,
    /// Anywhere else, such as the title menu, where the collection's other games have saves of their own: the words
    /// name Wandrel, as the title menu does.
    ELSEWHERE,
};

/// What the player is told when Wandrel's slots were opened from what was left of a damaged store; null when nothing
/// was lost.
const char* slotDamageNotice(StoreDamage damage, SlotNoticePlace place);

} // namespace ks::screens
