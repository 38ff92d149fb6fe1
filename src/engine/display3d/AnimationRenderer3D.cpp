/*
 * Keeps a list of animations, some of them also under a name, and plays the one in `curAnimation`.
 * Each `update` passes the renderer's position and rotation to that animation and then moves its
 * time on, while the bounds come from the display objects themselves. Loading uses the same add
 * methods as other callers, so the first animation of a bundle becomes current if the list was
 * empty.
 */
#include "engine/display3d/AnimationRenderer3D.h"

#include "debug/Debug.h"
#include "engine/assets/AnimationAsset.h"
#include "engine/managers/ListOperations.h"

#include <fmt/format.h>

namespace ks::engine {

void AnimationRenderer3D::tearDown() {
    curAnimation = nullptr;
    _animations.clear();
    _animationNames.clear();
    DisplayObjectRenderer3D::tearDown();
}

void AnimationRenderer3D::setAnimation(AnimationPtr animation) {
    // An empty list first gets one null slot, since `front()` needs an element. `curAnimation` and
    // the names stay as they are.
    _animations.resize(std::max<std::size_t>(_animations.size(), 1));
    _animations.front() = std::move(animation);
}

void AnimationRenderer3D::addAnimation(AnimationPtr animation) {
    if (_animations.empty())
        curAnimation = animation;
    _animations.push_back(std::move(animation));
}

void AnimationRenderer3D::addAnimationAt(AnimationPtr animation, int index) {
    moveTo(_animations, std::move(animation), index);
}

void AnimationRenderer3D::addAnimationByName(AnimationPtr animation, std::string_view name) {
    // `emplace` never overwrites, so a taken name throws before the list has changed.
    if (!_animationNames.emplace(name, animation).second)
        throw ArgumentError(fmt::format("An Animation by the name '{}' already exists.", name));
    addAnimation(std::move(animation));
}

AnimationPtr AnimationRenderer3D::getAnimationByName(std::string_view name) const {
    const auto found = _animationNames.find(name);
    return found == _animationNames.end() ? nullptr : found->second;
}

std::vector<std::string> AnimationRenderer3D::getAllAnimationNames() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted and not in the order of adding.
    for (const auto& entry : _animationNames)
        names.push_back(entry.first);
    return names;
}

void AnimationRenderer3D::update(Millis dt, Millis step) {
    DisplayObjectRenderer3D::update(dt, step);
    if (!curAnimation)
        return;
    curAnimation->setX(x);
    curAnimation->setY(y);
    curAnimation->setRotation(rotation);
    curAnimation->advanceTime(dt * 0.001);
}

void AnimationRenderer3D::updateGraphics() {
    std::optional<Rectangle> box;
    for (const auto& object : _displayObjects)
        if (object->visible())
            extend(box, object->boundsUnder(object->matrix()));
    // With nothing visible, the last bounds stay.
    if (box)
        bounds = *box;
}

void AnimationRenderer3D::deserialize(const Bundle& bundle) {
    DisplayObjectRenderer3D::deserialize(bundle);
    // The animations are read before the bindings, since the loop below covers only those already
    // in the list.
    for (const auto& entry : bundle.bundles("animations"))
        readAnimation(*entry);

    if (const auto partGraphics = bundle.getBundle("partGraphics"))
        for (const std::string& part : partGraphics->getAllKeys())
            for (const auto& animation : _animations)
                animation->setPartDisplayObject(part,
                                                getDisplayObjectByName(partGraphics->getString(part).value_or("")));
}

void AnimationRenderer3D::readAnimation(const Bundle& entry) {
    const auto asset = std::dynamic_pointer_cast<AnimationAsset>(assetOf(entry));
    const auto animation = asset ? asset->create() : nullptr;
    // A missing asset, one of another type and a `create` that returns null all end here.
    if (!animation)
        debug::Debug::error("Failed to add animation.", entity.get(), entry);
    else if (const auto name = nameOf(entry))
        addAnimationByName(animation, *name);
    else
        addAnimation(animation);
}

} // namespace ks::engine
