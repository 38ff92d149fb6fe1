#pragma once

#include "editors/modules/StackedComponent.h"

#include <vector>

namespace ks::inline platform {
class PushButton;
}

namespace ks::editors {

/// The three kinds of joint. The lit one is the preview.
class JointPanel : public ToolPanel {
public:
    using ToolPanel::ToolPanel;

protected:
    void addChildren() override;

private:
    /// -1 for none.
    void choose(int kind);

    std::vector<std::shared_ptr<PushButton>> buttons;
};

} // namespace ks::editors
