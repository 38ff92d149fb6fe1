#pragma once

#include "platform/widgets/Component.h"

namespace ks::inline platform {

class Bitmap;
class BitmapData;

/// Fetches pictures by their web address. An online service provides one to the runtime; without one every load fails.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    /// Answers once, with null for a failure.
    virtual void fetch(const std::string& address, Callback<std::shared_ptr<BitmapData>> answer) = 0;
};

/// Shows a picture from a web address. It sends `Event::COMPLETE` or `FAILED`, never from within `load`.
class ImageLoader : public Component {
public:
    static constexpr EventType<Event> FAILED{"failed"};

    using Component::Component;

    /// Forgets the picture shown and any load under way.
    void load(const std::string& address);
    void unload();
    bool loaded() const { return picture != nullptr; }
    /// Whether the picture is scaled evenly to fit the widget, as at first, or the widget takes the picture's size.
    void setScaleContent(bool scale);

    void draw() override;

private:
    void finish(const std::shared_ptr<BitmapData>& data);

    std::shared_ptr<Bitmap> picture;
    int latestRequest = 0;
    bool scalesContent = true;
};

} // namespace ks::inline platform
