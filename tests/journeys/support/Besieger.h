#pragma once

#include "proof/Plays.h"

/// Plays Wandrel in the running application with nothing but clicks. A step that cannot be taken throws `Error`.
namespace ks::test {

/// Makes a play's throws on the level that has just opened, and waits for the win panel's buttons.
/// On the way it clicks away the king's lines and the tutorials.
void winLevel(const castles::Play& play);

/// Clicks away lines and notices until the pointer can reach the object, and then clicks that.
void clickWhenReachable(const std::string& name);

} // namespace ks::test
