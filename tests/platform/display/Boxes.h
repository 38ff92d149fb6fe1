#pragma once

#include "platform/display/Sprite.h"

namespace ks::test {

/// A named sprite with a filled rectangle, added to `parent`.
inline std::shared_ptr<Sprite> addBox(DisplayObjectContainer& parent, std::string name, const Rectangle& area) {
    auto box = make<Sprite>();
    box->setName(std::move(name));
    box->graphics().beginFill(0xFFFFFF, 0);
    box->graphics().drawRect(area);
    return parent.addChild(box);
}

} // namespace ks::test
