#pragma once

namespace ks::drive {

/// Plays for some frames with no plan: clicks, drags, keys, pasted nonsense, the back key, resizes and changes of
/// focus, and now and then a drawn picture. It prefers what looks like a button. Its choices come from the
/// runtime's seed, so a run can be repeated. It stops early when `interrupted` says so after an action.
void playAtRandom(int frames, bool (*interrupted)() = nullptr);

} // namespace ks::drive
