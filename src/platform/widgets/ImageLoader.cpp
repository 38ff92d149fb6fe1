/*
 * Fetches a picture through the runtime's PictureSource, shows it centred and announces how the
 * load went. Each load or unload raises latestRequest, and an answer counts only if it still
 * carries that number. Without a source or a web address, the load fails by the same path as a
 * failed fetch.
 */
#include "platform/widgets/ImageLoader.h"

#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/host/Host.h"

namespace ks::inline platform {

void ImageLoader::load(const std::string& address) {
    unload();
    const auto answer = [this, request = latestRequest](const std::shared_ptr<BitmapData>& data) {
        // The zero timeout keeps the events out of load even if the answer is there at once. The
        // number is compared when it fires, so an unload in between still counts.
        Runtime::current().setTimeout(0, {this, [this, request, data] {
                                              if (request == latestRequest)
                                                  finish(data);
                                          }});
    };
    if (auto* source = Runtime::current().findService<PictureSource>(); source && isWebAddress(address))
        source->fetch(address, {this, answer});
    else
        answer(nullptr);
}

void ImageLoader::unload() {
    ++latestRequest;
    if (picture)
        removeChild(std::exchange(picture, nullptr));
}

void ImageLoader::setScaleContent(bool scale) {
    scalesContent = scale;
    invalidate();
}

void ImageLoader::finish(const std::shared_ptr<BitmapData>& data) {
    if (data) {
        picture = make<Bitmap>(data);
        addChild(picture);
        draw();
    }
    dispatchEvent(Event(data ? Event::COMPLETE : FAILED));
}

void ImageLoader::draw() {
    if (!picture)
        return;
    const Rectangle natural = picture->texture().region;
    if (!scalesContent || width() <= 0 || height() <= 0)
        setSize(natural.width, natural.height);
    // A picture of 200 by 50 in a widget of 100 by 100 gets min(0.5, 2), so it is 100 by 25 at y
    // 37.5.
    const double scale = std::min(width() / natural.width, height() / natural.height);
    picture->setScaleX(scale);
    picture->setScaleY(scale);
    picture->setX((width() - natural.width * scale) / 2);
    picture->setY((height() - natural.height * scale) / 2);
}

} // namespace ks::inline platform
