#pragma once

namespace ks::ui {

/// Gives the main library's symbols their classes and frame scripts, so that `createClip` makes them complete.
/// Only the first call of a run counts.
void bindClipScripts();

} // namespace ks::ui
