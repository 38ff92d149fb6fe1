/*
 * Both clips start by themselves and add listeners in setUp, once LogoClip has done its part.
 * BriskoLogo brackets its time on the stage with a reading and a restoring of the frame rate;
 * VZIntro polls its own frame to decide when the stage's clicks belong to it.
 */
#include "classic/game2/menus/Logos.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/ShellEdition.h"
#include "game/Links.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"

namespace ks::classic::game2 {
namespace {

constexpr int STUDIO_STILL_FRAME = 67, PUBLISHER_STILL_FRAME = 112;

} // namespace

BriskoLogo::BriskoLogo(const GameContext& context)
    : LogoClip(context.library(), ShellEdition::of(context).symbols.studioLogo, STUDIO_STILL_FRAME,
               Manner::SelfStarting),
      restoresFrameRate(context.isExpansion()) {}

void BriskoLogo::setUp() {
    LogoClip::setUp();
    setButtonMode(true);
    // Without expansion content the rate is neither read nor written back.
    if (!restoresFrameRate)
        return;
    addEventListener(Event::ADDED_TO_STAGE, {this, [this] { foundFrameRate = Stage::current().frameRate(); }});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, [this] { Stage::current().setFrameRate(foundFrameRate); }});
}

void BriskoLogo::initAsStatic() {
    setSoundVolume(0);
    LogoClip::initAsStatic();
}

VZIntro::VZIntro(const GameContext& context, bool clickable)
    : LogoClip(context.library(), "VZIntro", PUBLISHER_STILL_FRAME, Manner::SelfStarting), links(context.library()),
      clickable(clickable) {}

void VZIntro::setUp() {
    LogoClip::setUp();
    setButtonMode(clickable);
    if (!clickable)
        return;
    addEventListener(Event::ENTER_FRAME, {this, &VZIntro::watchClicks});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &VZIntro::ignoreClicks});
}

void VZIntro::watchClicks() {
    // Runs on each frame, so a stage that someone else listens to is asked again a frame later.
    // Frame 2 is the earliest to take clicks, and the last frame gives them up even if the clip
    // stays on the stage.
    if (currentFrame() == totalFrames())
        ignoreClicks();
    else if (currentFrame() > 1 && stage() && !stage()->hasEventListener(MouseEvent::CLICK))
        stage()->addEventListener(MouseEvent::CLICK, {this, &VZIntro::openHomePage});
}

void VZIntro::ignoreClicks() {
    Stage::current().removeEventListener(MouseEvent::CLICK, {this, &VZIntro::openHomePage});
}

void VZIntro::openHomePage() const {
    game::Links::open(links, "home");
}

} // namespace ks::classic::game2
