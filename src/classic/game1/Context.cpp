/*
 * Gives the screens of both editions their clips, sounds, links and mute switch, and helps them
 * with clicks, glows and finished clips. The edition's rules are fixed at construction and decide
 * the clip prefix and which mute is used. `setUp` runs the base class's set-up before it changes
 * the tweener's default.
 */
#include "classic/game1/Context.h"

#include "game/Links.h"
#include "math/MathEx.h"
#include "platform/display/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/tween/Tweener.h"

#include <fmt/format.h>

namespace ks::classic::game1 {

Context::Context(const Edition& rules) : Game1Context(rules.isExpansion ? KPS1BZ : KPS1), rules(rules) {}

void Context::setUp() {
    Game1Context::setUp();
    tweener().setDefaultEase(Ease::linear);
}

// In the base edition `Tutorial1MC` becomes `KPS1_Tutorial1MC`.
std::shared_ptr<MovieClip> Context::ownClip(std::string_view name) const {
    return sharedClip(fmt::format("{}{}", rules.clipPrefix, name));
}

std::shared_ptr<MovieClip> Context::sharedClip(std::string_view name) const {
    return library().createClip(name);
}

Callback<> Context::link(std::string name) {
    // The name is moved into the callback, which looks the link up only when it is called.
    return {this, [this, name = std::move(name)] { game::Links::open(library(), name); }};
}

void Context::playVariant(std::string_view stem, int first, int last, double volume) const {
    sound().play(fmt::format("{}{}Snd", stem, math::MathEx::randRangeInt(first, last)), volume);
}

bool Context::isMuted() const {
    return rules.isExpansion ? settings().muted() : sound().isMuted();
}

void Context::toggleSound() const {
    if (rules.isExpansion)
        settings().toggleSound();
    else if (isMuted())
        sound().unMute();
    else
        sound().mute();
}

void onClick(const DisplayObjectContainer& parent, std::string_view path, const Callback<>& action) {
    parent.child(path)->addEventListener(MouseEvent::CLICK, action);
}

void setInteractive(DisplayObjectContainer& object, bool interactive) {
    object.setMouseEnabled(interactive);
    object.setMouseChildren(interactive);
}

void dropFinished(std::vector<std::shared_ptr<MovieClip>>& clips) {
    std::erase_if(clips, [](const auto& clip) {
        if (clip->currentFrame() == clip->totalFrames())
            clip->destroy();
        // A clip that was destroyed elsewhere leaves the list too, whatever frame it is on.
        return clip->isDestroyed();
    });
}

void setGlowing(DisplayObject& object, bool glowing) {
    // Both cases replace the object's whole filter list, so a filter set elsewhere does not
    // survive this call.
    object.setFilters(glowing ? Filters{GlowFilter{.color = 0xFFFFFF, .strength = 10}} : Filters{});
}

} // namespace ks::classic::game1
