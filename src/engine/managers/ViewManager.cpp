/*
 * Keeps the views in order of addition and passes frame updates, rendering and changes to the
 * render list on to them. `RenderManager` calls the three handlers, which all go through
 * `forEach`. A view is listed before it is created and activated, and deactivated before it leaves
 * the list.
 */
#include "engine/managers/ViewManager.h"

#include "engine/Kernel.h"
#include "engine/managers/ListOperations.h"
#include "engine/managers/ProfilerScope.h"

namespace ks::engine {

void ViewManager::tearDown() {
    // Removal destroys each view here, while `kernel` is still set.
    while (!_views.empty())
        remove(_views.front());
    Manager::tearDown();
}

bool ViewManager::add(ViewPtr view) {
    if (contains(view.get()))
        return false;
    _views.push_back(view);
    if (!view->isCreated())
        view->create(*kernel);
    if (!view->isActive())
        view->activate();
    return true;
}

bool ViewManager::remove(ViewPtr view, bool destroy) {
    if (!contains(view.get()))
        return false;
    if (view->isActive())
        view->deactivate();
    std::erase(_views, view);
    if (destroy)
        view->destroy();
    return true;
}

bool ViewManager::contains(const View* view) const {
    return indexIn(_views, view) >= 0;
}

void ViewManager::forEach(const std::function<void(View&)>& visit) const {
    // The count is taken at the start, so views added by a visit are left out. The second test
    // stops the loop if the list shrinks, and the `ViewPtr` copy keeps a view alive that is
    // removed during its own visit.
    for (int i = 0, count = total(); i < count && i < total(); ++i)
        visit(*ViewPtr(_views[i]));
}

void ViewManager::handleRendererAdded(Renderer& renderer) {
    forEach([&](View& view) { view.rendererAdded(renderer); });
}

void ViewManager::handleRendererRemoved(Renderer& renderer) {
    forEach([&](View& view) {
        // The renderer leaves the view before the view is told of its removal.
        if (renderer.isInView(view))
            renderer.exitView(view);
        view.rendererRemoved(renderer);
    });
}

void ViewManager::handleRenderersSorted() {
    forEach(&View::renderersSorted);
}

void ViewManager::update(Millis dt) {
    const ProfilerScope profile(profilerOn, updateTime);
    forEach([dt](View& view) { view.update(dt); });
}

void ViewManager::render() {
    const ProfilerScope profile(profilerOn, renderTime);
    forEach(&View::render);
}

} // namespace ks::engine
