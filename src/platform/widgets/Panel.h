#pragma once

#include "platform/widgets/Component.h"

#include <optional>

namespace ks::inline platform {

/// A filled rectangle that clips its content; 100 by 100 at first. Put things into `content()`.
class Panel : public Component {
public:
    using Component::Component;

    /// The style's panel colour at first.
    std::uint32_t color() const;
    void setColor(std::uint32_t color);
    /// Whether it looks sunken, and whether it has an edge; both at first.
    void setShadow(bool shadow);
    void setOutline(bool outline);

    DisplayObjectContainer* content() override { return holder.get(); }
    void draw() override;

protected:
    void init() override;

private:
    std::shared_ptr<Sprite> holder;
    std::optional<std::uint32_t> ownColor;
    bool hasShadow = true;
    bool hasOutline = true;
};

} // namespace ks::inline platform
