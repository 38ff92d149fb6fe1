#pragma once

#include "engine/managers/Manager.h"
#include "engine/views/View.h"

namespace ks::engine {

/// Owns a kernel's views, updates and renders them, and tells them what happens to the render list.
class ViewManager : public Manager {
public:
    using Manager::Manager;

    /// Creates and activates the view. False when it is listed already.
    bool add(ViewPtr view);
    bool remove(ViewPtr view, bool destroy = true);
    bool contains(const View* view) const;
    void forEach(const std::function<void(View&)>& visit) const;

    /// The first view, or null.
    View* mainView() const { return _views.empty() ? nullptr : _views.front().get(); }
    const std::vector<ViewPtr>& views() const { return _views; }
    int total() const { return static_cast<int>(_views.size()); }

    void handleRendererAdded(Renderer& renderer);
    void handleRendererRemoved(Renderer& renderer);
    void handleRenderersSorted();

    void update(Millis dt);
    void render();

    bool profilerOn = false;
    Millis updateTime = 0;
    Millis renderTime = 0;

protected:
    void tearDown() override;

private:
    std::vector<ViewPtr> _views;
};

} // namespace ks::engine
