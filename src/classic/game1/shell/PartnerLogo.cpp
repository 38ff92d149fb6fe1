/*
 * Plays a logo described by a Kind and opens that kind's link on a click, if it has one.
 */
#include "classic/game1/shell/PartnerLogo.h"

#include "game/Links.h"
#include "platform/display/InputEvents.h"

namespace ks::classic::game1 {

PartnerLogo::PartnerLogo(ContextPtr context, const Kind& kind)
    : LogoClip(context->library(), kind.symbol, kind.stillFrame, Manner::Started, kind.frameRate),
      context(std::move(context)), kind(kind) {}

void PartnerLogo::setUp() {
    LogoClip::setUp();
    addEventListener(MouseEvent::CLICK, {this, &PartnerLogo::handleClick});
}

void PartnerLogo::initAsStatic() {
    if (kind.silentWhenStill)
        setSoundVolume(0);
    LogoClip::initAsStatic();
}

void PartnerLogo::handleClick() const {
    // On the last frame linksAfterEnd decides; before it, the clip must be playing. So WumbloLogo
    // still links at its end, and VZIntro does not.
    const bool ended = currentFrame() == totalFrames();
    if (!kind.link.empty() && (ended ? kind.linksAfterEnd : isPlaying()))
        game::Links::open(context->library(), kind.link);
}

} // namespace ks::classic::game1
