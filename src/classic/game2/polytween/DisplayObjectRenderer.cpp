/*
 * Keeps the layer's children in step with which particles are in view. After the base class's
 * update, each frame compares view and parent: an object out of view is taken off, one in view
 * without a parent is put on. Its depth is thus chosen anew at every return.
 */
#include "classic/game2/polytween/DisplayObjectRenderer.h"

#include "classic/game2/polytween/DisplayObjectParticle.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"

namespace ks::classic::game2::polytween {

void DisplayObjectRenderer::destroy() {
    for (const auto& renderer : renderers)
        hide(*renderer);
    ParticleSystemRenderer::destroy();
}

void DisplayObjectRenderer::addParticleRenderer(const std::shared_ptr<IParticleRenderer>& renderer) {
    // Other kinds are dropped silently, which is what allows `update` to downcast without a check.
    if (dynamic_cast<DisplayObjectParticle*>(renderer.get()))
        ParticleSystemRenderer::addParticleRenderer(renderer);
}

void DisplayObjectRenderer::removeParticleRenderer(const std::shared_ptr<IParticleRenderer>& renderer, bool destroy) {
    hide(*renderer);
    ParticleSystemRenderer::removeParticleRenderer(renderer, destroy);
}

void DisplayObjectRenderer::update(Ms now, double dt, double fixedDt) {
    ParticleSystemRenderer::update(now, dt, fixedDt);
    const auto layer = containerVar.lock();
    if (!layer)
        return;
    for (const auto& renderer : renderers) {
        const auto& object = static_cast<DisplayObjectParticle&>(*renderer).displayObject;
        if (!object)
            continue;
        if (!isInView(*renderer))
            object->removeFromParent();
        else if (!object->parent())
            show(object, *layer);
    }
}

// `firstInFront` wins over `randomOrder`. With 4 children, a draw of 0.6 gives index 2; a draw
// below 1 never puts the object above the last child.
void DisplayObjectRenderer::show(const std::shared_ptr<DisplayObject>& object, DisplayObjectContainer& layer) const {
    if (firstInFront)
        layer.addChildAt(object, 0);
    else if (randomOrder)
        layer.addChildAt(object, toInt32(randomUnit() * layer.numChildren()));
    else
        layer.addChild(object);
}

void DisplayObjectRenderer::hide(const IParticleRenderer& renderer) {
    if (const auto* shown = dynamic_cast<const DisplayObjectParticle*>(&renderer); shown && shown->displayObject)
        shown->displayObject->removeFromParent();
}

} // namespace ks::classic::game2::polytween
