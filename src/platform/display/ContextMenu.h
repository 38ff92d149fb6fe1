#pragma once

#include "platform/core/Callback.h"

#include <string>
#include <vector>

namespace ks::inline platform {

struct ContextMenuItem {
    std::string caption;
    bool separatorBefore = false;
    bool enabled = true;
    Callback<> onSelect;
};

/// The lines of a right-click menu, shared by the objects that offer it. One without lines does not open.
class ContextMenu {
public:
    std::vector<ContextMenuItem> items;
};

} // namespace ks::inline platform
