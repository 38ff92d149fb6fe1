#pragma once

#include "platform/widgets/Component.h"

namespace ks::ui {

class SlicedClip;

/// The back that both kinds of tooltip put around what they show. `Global` holds the one tooltip and places it.
class ToolTipBase : public Component {
public:
    using Component::Component;

protected:
    void addChildren() override;
    /// Places the content, if there is any, and gives the back and the tooltip its size plus the padding.
    void surround(DisplayObject* shown);

private:
    std::shared_ptr<SlicedClip> _back;
};

} // namespace ks::ui
