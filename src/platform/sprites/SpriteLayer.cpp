/*
 * Keeps a tree of display objects and a runtime-wide list of the layers that show. `start` enters
 * a layer in the list by way of a zero timeout. Leaving is lazy: losing the context or being torn
 * down clears `ready`, and the next `showing` drops the entry.
 */
#include "platform/sprites/SpriteLayer.h"

#include "platform/core/Runtime.h"
#include "platform/display/BitmapData.h"

namespace ks::inline platform {
namespace {

/// In the order in which they became ready. A service of the runtime.
struct ReadyLayers {
    std::vector<std::weak_ptr<SpriteLayer>> layers;
};

} // namespace

SpriteLayer::SpriteLayer(const Rectangle& viewport) : top(make<Sprite>()), window(viewport) {}

std::vector<std::shared_ptr<SpriteLayer>> SpriteLayer::showing() {
    auto& listed = service<ReadyLayers>().layers;
    std::erase_if(listed, [](const auto& layer) { return layer.expired() || !layer.lock()->ready; });
    return {listed.begin(), listed.end()};
}

void SpriteLayer::loseContext() {
    // `showing` returns a separate list of owning pointers, so a handler may start or release
    // layers during the loop.
    for (const auto& layer : showing()) {
        layer->ready = false;
        layer->onContextLost.emit();
    }
}

void SpriteLayer::start() {
    Runtime::current().setTimeout(0, {this, &SpriteLayer::becomeReady});
}

void SpriteLayer::becomeReady() {
    // Several calls of `start` before the timeout give one `onReady`.
    if (std::exchange(ready, true))
        return;
    auto& listed = service<ReadyLayers>().layers;
    // An entry from before a lost context may still be listed; removing it avoids a duplicate and
    // puts the layer on top.
    std::erase_if(listed, [this](const auto& layer) { return layer.lock().get() == this; });
    listed.push_back(weak(this));
    onReady.emit();
}

Matrix SpriteLayer::toStage() const {
    // A viewport 800 wide over an own width of 400 stretches x by 2.
    const Matrix stretch = ownSize ? Matrix::scaling(window.width / ownSize->x, window.height / ownSize->y) : Matrix{};
    return top->contentMatrix().then(stretch).translate(window.x, window.y);
}

void SpriteLayer::drawToBitmapData(BitmapData& bitmap) const {
    bitmap.draw(*top);
}

void SpriteLayer::tearDown() {
    ready = false;
    top->removeChildren();
    onReady.clear();
    onContextLost.clear();
    onError.clear();
}

} // namespace ks::inline platform
