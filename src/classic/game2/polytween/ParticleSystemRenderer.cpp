/*
 * Passes update and render calls on to a list of particle renderers, and leaves out those outside
 * the view when rendering. Adding and removing also notify the renderer, which may run a callback
 * that adds others. Removal either detaches a renderer for later reuse or destroys it as well.
 */
#include "classic/game2/polytween/ParticleSystemRenderer.h"

#include "classic/game2/polytween/IParticleRenderer.h"

#include <algorithm>
#include <utility>

namespace ks::classic::game2::polytween {

void ParticleSystemRenderer::destroy() {
    for (const auto& renderer : std::exchange(renderers, {}))
        renderer->destroy();
    view = DEFAULT_VIEW;
}

void ParticleSystemRenderer::addParticleRenderer(const std::shared_ptr<IParticleRenderer>& renderer) {
    renderer->addedToRenderer(*this);
    renderers.push_back(renderer);
}

void ParticleSystemRenderer::removeParticleRenderer(const std::shared_ptr<IParticleRenderer>& renderer, bool destroy) {
    renderer->removedFromRenderer(*this);
    // Looked up after the notice, since a callback run there may add to the list and invalidate an
    // iterator.
    const auto listed = std::ranges::find(renderers, renderer);
    if (listed == renderers.end())
        return;
    if (destroy)
        renderer->destroy();
    renderers.erase(listed);
}

void ParticleSystemRenderer::beginUpdate(Ms fixedTime, double fixedDt) {
    for (const auto& renderer : renderers)
        renderer->beginUpdate(fixedTime, fixedDt);
}

void ParticleSystemRenderer::update(Ms now, double dt, double fixedDt) {
    for (std::size_t i = 0; i < renderers.size(); ++i)
        renderers[i]->update(now, dt, fixedDt);
}

void ParticleSystemRenderer::render() {
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (isInView(*renderers[i]))
            renderers[i]->render();
}

void ParticleSystemRenderer::setViewBounds(double left, double top, double right, double bottom) {
    // Edges become a corner and a size: 100, 50, 740, 530 gives 640 by 480 at 100, 50.
    view = {left, top, right - left, bottom - top};
}

bool ParticleSystemRenderer::isInView(const IParticleRenderer& renderer) const {
    return view.intersects(renderer.bounds());
}

} // namespace ks::classic::game2::polytween
