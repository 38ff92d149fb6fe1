/*
 * Parses animation frames when the XML is acquired, and gives each caller its own animation over
 * those same frames.
 */
#include "engine/assets/AnimationAsset.h"

#include <pugixml.hpp>

namespace ks::engine {

bool AnimationAsset::acquire(Kernel& kernel) {
    if (!EmbeddedXMLAsset::acquire(kernel))
        return false;
    // Must follow the base call, which has to succeed before `xml` can be read.
    frames = readAnimationFrames(xml->root());
    return true;
}

void AnimationAsset::release() {
    EmbeddedXMLAsset::release();
    frames.clear();
}

AnimationPtr AnimationAsset::create() const {
    if (!loaded())
        return nullptr;
    const Bundle none;
    const Bundle& settings = params() ? *params() : none;
    int fps = 1;
    Point offset;
    settings.read("fps", fps);
    settings.read("offsetX", offset.x);
    settings.read("offsetY", offset.y);

    auto animation = std::make_shared<Animation>(fps);
    // Read straight into the animation, so its own default stands when "loop" is absent.
    settings.read("loop", animation->loop);
    animation->setOffset(offset);
    for (const auto& frame : frames)
        animation->addFrame(frame);
    return animation;
}

} // namespace ks::engine
