#pragma once

#include "platform/widgets/Window.h"

#include <memory>

namespace ks::inline platform {
class ImageLoader;
struct GameShare;
} // namespace ks::inline platform

namespace ks::shares {

/// The window with one shared castle's name and picture. The hub owns it, and hears its `Event::CLOSE`.
class ShareDialogBox : public Window {
public:
    explicit ShareDialogBox(DisplayObjectContainer* parent) : Window(parent, 0, 0, "Shared Dizero") {}

    void setShareData(const GameShare& share);
    void draw() override;

protected:
    void init() override;

private:
    std::shared_ptr<Label> castleName;
    std::shared_ptr<ImageLoader> thumb;
};

} // namespace ks::shares
