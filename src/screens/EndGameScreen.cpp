/*
 * Once the base class has set up the screen, makes a click on the continue clip send
 * `GameEvent::CONTINUE` from the screen itself.
 */
#include "screens/EndGameScreen.h"

#include "game/GameEvent.h"

namespace ks::screens {

using game::GameEvent;

void EndGameScreen::setUp() {
    MovieClip::setUp();
    clip("continue_mc")->addEventListener(MouseEvent::CLICK, {this, [this] {
                                                                  dispatchEvent(GameEvent(GameEvent::CONTINUE));
                                                              }});
}

} // namespace ks::screens
