#pragma once

namespace ks::editors {

/// What was last picked in the tool panels, which are made afresh at each change of tool. A service that both editors
/// share. Each is an index, or -1 for none.
struct PanelMemory {
    int buildSection = -1;
    int buildItem = -1;
    int jointKind = -1;
    int backdrop = -1;
};

} // namespace ks::editors
