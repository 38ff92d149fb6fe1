/*
 * Draws one picture of the current stage, either into framebuffer 0 or into one of its own that is
 * read back as a bitmap. Both ways go through drawInto, which fits the stage to the size given,
 * paints the background, then the sprite layers, and the stage over them. The GlCanvas lives as
 * long as the renderer and counts draw calls across pictures.
 */
#include "platform/render/StageRenderer.h"

#include "platform/core/Error.h"
#include "platform/core/ScopeExit.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/render/gl/GlCanvas.h"
#include "platform/sprites/SpriteLayer.h"

namespace ks::inline platform {

StageRenderer::StageRenderer() : canvas(std::make_unique<GlCanvas>()) {}
StageRenderer::~StageRenderer() = default;

std::size_t StageRenderer::textsDrawn() const {
    return canvas->textsDrawn();
}

void StageRenderer::draw(int width, int height) {
    drawInto(0, width, height);
}

std::shared_ptr<BitmapData> StageRenderer::capture(int width, int height) {
    if (width <= 0 || height <= 0)
        throw RangeError("A picture of the stage needs a size.");
    const Framebuffer framebuffer(width, height);
    drawInto(framebuffer.name(), width, height);
    return std::make_shared<BitmapData>(framebuffer.read(), 1);
}

void StageRenderer::drawInto(unsigned framebuffer, int width, int height) {
    const Stage& stage = Stage::current();
    const Matrix fit = stage.fitTo(width, height);
    const PixelBox window{0, 0, width, height};
    const PixelBox stageBox = PixelBox::nearest(fit.transformBounds({0, 0, Stage::WIDTH, Stage::HEIGHT}));

    const std::size_t callsBefore = canvas->drawCalls();
    canvas->beginFrame(framebuffer, window, fit.a, stage.quality());
    // Ends the frame even when a layer's error leaves this function. The canvas's count runs on,
    // so a picture's own is the difference: 1040 after 1000 gives 40.
    const ScopeExit finish([&] {
        canvas->endFrame();
        lastDrawCalls = canvas->drawCalls() - callsBefore;
    });
    // The whole window is cleared first, which leaves the bars black when the stage's colour fills
    // only its box.
    canvas->fill(window, 0x000000);
    if (stage.color() != 0x000000)
        canvas->fill(stageBox, stage.color());

    for (const auto& layer : SpriteLayer::showing()) {
        const PixelBox viewport = PixelBox::nearest(fit.transformBounds(layer->viewport())).within(stageBox);
        try {
            if (layer->root().visible())
                canvas->drawTree(layer->root(), {layer->toStage().then(fit), layer->root().colorTransform()}, viewport);
        } catch (const Error& error) {
            // With a listener, an error costs only the rest of that layer, and the following
            // layers and the stage are still drawn. Without one it ends the picture.
            if (layer->onError.empty())
                throw;
            layer->onError.emit(error.what());
        }
    }
    canvas->drawTree(stage, {fit}, stageBox);
    for (const auto& object : stage.drawnAhead())
        canvas->drawTextsAhead(*object, fit);
}

} // namespace ks::inline platform
