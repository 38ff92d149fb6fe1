#pragma once

#include "engine/display/Renderer.h"
#include "engine/managers/Manager.h"
#include "engine/managers/SortRequest.h"

namespace ks::engine {

/// A kernel's world renderers, in draw order: by layer, and within a layer in the order of addition.
class RenderManager : public Manager {
public:
    using Manager::Manager;

    /// Creates the renderer with the kernel if need be.
    RendererPtr initialize(RendererPtr renderer, bool add = true);
    /// Brings a listed renderer to the top of its layer.
    RendererPtr add(RendererPtr renderer) { return addAt(std::move(renderer), total()); }
    /// At 0, sends it to the bottom of its layer.
    RendererPtr addAt(RendererPtr renderer, int index = 0);
    /// Throws `ArgumentError` for a renderer that is not listed.
    RendererPtr remove(RendererPtr renderer, bool destroy = true);
    RendererPtr removeAt(int index, bool destroy = true);

    const std::vector<RendererPtr>& renderers() const { return _renderers; }
    int total() const { return static_cast<int>(_renderers.size()); }
    bool contains(const Renderer* renderer) const { return getIndex(renderer) >= 0; }
    /// -1 when it is not listed.
    int getIndex(const Renderer* renderer) const;

    /// Those added by the visitor are not visited. It must not remove any.
    template <class Visitor>
    void forEach(Visitor visit) const {
        for (int i = 0, count = total(); i < count && i < total(); ++i)
            visit(*_renderers[i]);
    }

    /// Has the list sorted at the next update.
    void invalidateSort() { _sortRequest.request(sortTime); }
    void sort();
    void update(Millis dt, Millis step);

    bool sortRenderers = true;
    Millis sortTime = 100;
    bool profilerOn = false;
    Millis updateTime = 0;

protected:
    void tearDown() override;

    /// Below 0 when `a` is to be drawn before `b`.
    virtual int compareRenderers(const Renderer& a, const Renderer& b) const;

private:
    std::vector<RendererPtr> _renderers;
    SortRequest _sortRequest;
};

} // namespace ks::engine
