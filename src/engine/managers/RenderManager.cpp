/*
 * Keeps the renderers in draw order and tells the view manager, if there is one, of additions,
 * removals and sorts. An addition puts the renderer at an index and requests a sort, which
 * `update` carries out before it updates the renderers. As the sort is stable, the index settles
 * only the order within a layer.
 */
#include "engine/managers/RenderManager.h"

#include "engine/Kernel.h"
#include "engine/managers/ListOperations.h"
#include "engine/managers/ProfilerScope.h"
#include "engine/managers/ViewManager.h"

namespace ks::engine {

void RenderManager::tearDown() {
    // Each removal goes through `removeAt` so that the views hear of it. This needs `kernel`,
    // which the base teardown clears.
    while (!_renderers.empty())
        removeAt(0);
    Manager::tearDown();
}

RendererPtr RenderManager::initialize(RendererPtr renderer, bool add) {
    if (!renderer->isCreated())
        renderer->create(*kernel);
    return add ? this->add(renderer) : renderer;
}

RendererPtr RenderManager::addAt(RendererPtr renderer, int index) {
    requireIndex(index, total());
    // A listed renderer is taken out first and the index then clamped: in a list of 3, adding it
    // again at 3 puts it at 2.
    moveTo(_renderers, renderer, index);
    if (!renderer->isActive())
        renderer->activate();
    if (kernel->viewManager)
        kernel->viewManager->handleRendererAdded(*renderer);
    invalidateSort();
    return renderer;
}

RendererPtr RenderManager::remove(RendererPtr renderer, bool destroy) {
    const int index = getIndex(renderer.get());
    if (index < 0)
        throw ArgumentError("Unable to remove Renderer as it does not exist in the RenderManager.");
    return removeAt(index, destroy);
}

RendererPtr RenderManager::removeAt(int index, bool destroy) {
    requireIndex(index, total() - 1);
    // This copy keeps the renderer alive after it leaves the list.
    RendererPtr renderer = _renderers[index];
    // The views are told while the renderer is still active and listed.
    if (kernel->viewManager)
        kernel->viewManager->handleRendererRemoved(*renderer);
    if (renderer->isActive())
        renderer->deactivate();
    // Listed once; still at the index unless the deactivation moved it.
    const bool inPlace = index < total() && _renderers[index] == renderer;
    // If the deactivation has already taken the renderer out, the search ends at `end()` and
    // nothing is erased.
    if (const auto at = inPlace ? _renderers.begin() + index : std::ranges::find(_renderers, renderer);
        at != _renderers.end())
        _renderers.erase(at);
    if (destroy)
        renderer->destroy();
    return renderer;
}

int RenderManager::getIndex(const Renderer* renderer) const {
    return indexIn(_renderers, renderer);
}

int RenderManager::compareRenderers(const Renderer& a, const Renderer& b) const {
    // Gives -1, 0 or 1: layer 2 against layer 5 is 0 - 1 = -1.
    return (a.layer > b.layer) - (a.layer < b.layer);
}

void RenderManager::sort() {
    insertionSort(_renderers, [this](const auto& a, const auto& b) { return compareRenderers(*a, *b) < 0; });
}

void RenderManager::update(Millis dt, Millis step) {
    const ProfilerScope profile(profilerOn, updateTime);
    // A request made at threshold 100 starts the clock at 100, so a frame of 16 makes it 116 and
    // the sort is due. While `sortRenderers` is off, the request waits.
    if (sortRenderers && _sortRequest.isDueAfter(dt, sortTime)) {
        sort();
        if (kernel->viewManager)
            kernel->viewManager->handleRenderersSorted();
        _sortRequest.clear();
    }
    forEach([=](Renderer& renderer) { renderer.update(dt, step); });
}

} // namespace ks::engine
